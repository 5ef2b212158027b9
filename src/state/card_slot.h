#pragma once

#include <string_view>

#include "runtime/sound_handle.h"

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

}  // namespace beltsim
