#pragma once

#include <string>
#include <string_view>

#include "runtime/sound_handle.h"
#include "state/card_slot.h"
#include "state/flag_pair.h"
#include "state/keys.h"
#include "state/side.h"

namespace beltsim {

// The card last handed to a weapon or a device in place of a belt slot.
struct OtherItemSlot {
  std::string_view cardName;
  SoundHandle onlyNameSound;
  std::string_view originType;
  SoundHandle vostrelMagnumSound;
};

// The state that all screens, belts, units, weapons and menus share and change in place.
struct KorweirMember {
  std::string henshinBelt{belt::kTregroun};
  bool isHenshin = false;      // the belt has transformed
  bool isReadyFinish = false;  // the plonturfa unit's boosted finish is armed
  bool isFinish = false;       // the finisher is ready or playing
  bool isMenuLeft = true;      // a card picked in the menu goes to the left slot
  std::string unitName;        // empty without a unit
  std::string cardMode{card_mode::kRide};
  std::string menuSelect{page::kFirst};  // the menu page last shown
  CardSlot itemLeft;
  CardSlot itemRight;
  OtherItemSlot itemOther;

  CardSlot& slot(Side side) { return side == Side::kLeft ? itemLeft : itemRight; }
  const CardSlot& slot(Side side) const { return side == Side::kLeft ? itemLeft : itemRight; }

  bool hasCard() const { return !itemLeft.isEmpty() || !itemRight.isEmpty(); }
  bool hasCardIn() const { return itemLeft.indriver || itemRight.indriver; }
  // The shared pair of flags, as the belts read it.
  FlagPair flags() const { return {.isHenshin = isHenshin, .isFinish = isFinish}; }
};

}  // namespace beltsim
