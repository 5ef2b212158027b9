#pragma once

#include "runtime/sound_handle.h"

namespace beltsim {

// What two cards make together. Even a best match may lack either voice.
struct MatchResult {
  SoundHandle henshinSound;
  SoundHandle finishSound;
  bool isBestMatch = false;
  bool isFantaCosmic = false;  // a best match, with a card of cosmic origin in a slot
};

}  // namespace beltsim
