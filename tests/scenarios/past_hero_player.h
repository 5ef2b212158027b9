#pragma once

#include <string_view>

#include "scenarios/player.h"

namespace beltsim {

// A player who has gone over to the past-hero screen.
class PastHeroPlayer : public Player {
 public:
  PastHeroPlayer() { enterScreen(); }

  Heard enterScreen() { return choose("beltButton", "menuItemVostrelriver"); }
  Heard attach(std::string_view item) { return choose("displayHenshinWusral.activeButton", item); }
  Heard detach() { return tapAndListen("displayHenshinWusral.removeButton"); }
  Heard takeGun() { return choose("displayVostrelWeapon.activeButton", "menuItemVostrelMagnum"); }
  Heard work() { return tapAndListen("buttonLeftOver"); }

  // Picks a card for the belt, turns it and pushes it in.
  Heard push(std::string_view card) {
    pick(Side::kLeft, card);
    tap("vostrelDriver.areaCard");
    return tapAndListen("vostrelDriver.areaCard");
  }

  Heard feedGun(std::string_view card) {
    tap("summonButton");
    return pickFromMenu(card);
  }
};

}  // namespace beltsim
