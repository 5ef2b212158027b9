#pragma once

#include <string_view>

#include "runtime/sound_handle.h"

namespace beltsim {

// One card of the catalogue: what it is, and what each device says for it. A null handle means that
// the card has no such voice.
struct CardRecord {
  std::string_view name;  // unique; also the name of the card's face art
  std::string_view base;  // what the card pairs as: usually its name without the marker
  std::string_view cardType;
  std::string_view originType;

  // The past-hero belt and its gun.
  SoundHandle vostrelNameSound;
  SoundHandle vostrelHenshinSound;
  SoundHandle vostrelMagnumSound;
  SoundHandle vostrelFinishNameSound;

  // That belt's riser. A past hero has all three or none; no other card has them.
  SoundHandle vostrelFinalNameSound;
  SoundHandle vostrelFinalHenshinSound;
  SoundHandle vostrelFinalAttackSound;

  SoundHandle yilpaskeltNameSound;
  SoundHandle bomikuNameSound;
  SoundHandle bimjixNameSound;
  SoundHandle bimjixHenshinSound;
  SoundHandle plonturfaUnitNameSound;
  SoundHandle onlyNameFroumrarkSound;  // the name alone, by the second speaker
  SoundHandle activeSound;             // the main belt's call
  SoundHandle onlySound;               // the name alone
};

}  // namespace beltsim
