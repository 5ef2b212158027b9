#pragma once

#include <string>
#include <string_view>

#include "runtime/sound_handle.h"
#include "shell/state/keys.h"
#include "shell/state/side.h"

namespace beltsim {

// One card slot of a belt, filled from the card's record. It is empty, or its card is chosen, or its card
// is pushed in. An empty text and a null handle both mean "none".
struct CardSlot {
  bool indriver = false;  // the card is pushed in
  std::string_view name;
  std::string_view base;
  std::string_view cardType;
  std::string_view originType;  // outlasts the card: emptying the slot keeps it

  SoundHandle activeSound;
  SoundHandle onlyNameSound;
  SoundHandle vostrelNameSound;
  SoundHandle vostrelHenshinSound;
  SoundHandle vostrelFinishNameSound;
  SoundHandle vostrelFinalNameSound;
  SoundHandle vostrelFinalHenshinSound;
  SoundHandle vostrelFinalAttackSound;
  SoundHandle yilpaskeltNameSound;
  SoundHandle bomikuNameSound;
  SoundHandle plonturfaUnitNameSound;
  SoundHandle bimjixNameSound;
  SoundHandle bimjixHenshinSound;

  bool isEmpty() const { return name.empty(); }

  // Holds a card that has not been pushed in.
  bool isChosen() const { return !isEmpty() && !indriver; }
};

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
  std::string cardMode = "ride";
  std::string menuSelect = "insect";  // the menu page last shown
  CardSlot itemLeft;
  CardSlot itemRight;
  OtherItemSlot itemOther;

  CardSlot& slot(Side side) { return side == Side::kLeft ? itemLeft : itemRight; }
  const CardSlot& slot(Side side) const { return side == Side::kLeft ? itemLeft : itemRight; }

  // Whether the slots hold these two bases, in either order. An empty base stands for an empty slot.
  bool holdsBases(std::string_view a, std::string_view b) const {
    return (itemLeft.base == a && itemRight.base == b) || (itemLeft.base == b && itemRight.base == a);
  }
  bool hasCard() const { return !itemLeft.isEmpty() || !itemRight.isEmpty(); }
  bool hasCardIn() const { return itemLeft.indriver || itemRight.indriver; }
};

}  // namespace beltsim
