#pragma once

#include <string>
#include <string_view>

#include "runtime/sound_handle.h"

namespace beltsim {

// A sound asset's name in the library is its key followed by this.
inline constexpr std::string_view kSoundClassSuffix = "Class";

// Makes sound handles. Every call gives a new one. A name that the library lacks throws; a name that
// it holds as something other than a sound gives a null handle.
class SoundFactory {
 public:
  virtual ~SoundFactory() = default;

  virtual SoundHandle commonSound(std::string_view assetName) = 0;

  SoundHandle commonSoundNeo(std::string_view key) {
    return commonSound(std::string(key).append(kSoundClassSuffix));
  }
};

}  // namespace beltsim
