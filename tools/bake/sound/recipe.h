#pragma once

#include <string>
#include <vector>

#include "bake/sound/effect.h"
#include "bake/sound/style.h"
#include "bake/sound/voice.h"

namespace beltsim::studio {

enum class SoundKind { kMechanism, kCall, kChat, kCheer, kFanfare, kFinish, kLoop };

// All that is needed to make the sound of one key. It points into the book that it came from.
struct Recipe {
  struct Cue {
    const Effect* effect;
    double at;
  };

  std::string key;
  std::string place;  // of its row, "file:line"
  SoundKind kind;
  std::string line;
  std::string theme;  // seeds a call's sting, so that a card keeps its few notes on every device
  const Voice* voice = nullptr;
  const Style* style = nullptr;
  std::vector<Cue> cues;
  std::string tune;
  int heat = 1;
  double shift = 0;
  double level = 0;
  std::string source;  // changes whenever a table changes in a way that this sound can hear
};

}  // namespace beltsim::studio
