#pragma once

#include <string_view>
#include <vector>

#include "runtime/sound_handle.h"

namespace beltsim {

// A best match of two cards and its voices. A row without voices is a best match all the same.
struct ComboRow {
  std::string_view name;  // two bases joined by "_"; their order means nothing
  SoundHandle henshinSound;
  SoundHandle finishSound;

  std::string_view firstBase() const { return name.substr(0, name.find('_')); }
  std::string_view secondBase() const { return name.substr(name.find('_') + 1); }
};

using ComboTable = std::vector<ComboRow>;

}  // namespace beltsim
