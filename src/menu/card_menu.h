#pragma once

#include <string_view>

#include "menu/menu_clip.h"
#include "menu/menu_pages.h"

namespace beltsim {

// The pop-up through which every card is picked. Each page is a frame; every opening goes by way of the first
// page, whose set-up moves on to the page that was chosen last. A pick goes to the belt on screen, or to
// the device whose key opened the menu.
class CardMenu : public MenuClip {
 public:
  using MenuClip::MenuClip;

  // A slot button's opening. It comes back to the page of past heroes that was viewed last.
  void openForSlot(Side side);
  void openOtherMenu(std::string_view key);
  // A pick that the partner search has made; the menu stays closed and no sound is stopped.
  void selectAndPlayCardSummon(std::string_view name, Side side);
  // Whether menuSelect is one of the ten categories.
  bool isMenu100Tiltwom() const { return menuPage(member().menuSelect).family == PageFamily::kCategory; }

 private:
  void setUp() override;
  void setupSelectionMenu();
  void selectionMenuIcon();
  void clearActiveSelectionMenuIcon() const;
  void bindPage(const MenuPage& page);
  void turnPage(const MenuPage& target);

  void changeCardFace(std::string_view name, Side side);
  void selectAndPlayCard(std::string_view name, Side side);
  void deliverOtherMenuCard(std::string_view tiltwomCardName);

  std::string_view isOpenOtherMenu_;  // the requester's key; empty for a belt slot
  std::string_view selectMenuVostrelRide_;
};

}  // namespace beltsim
