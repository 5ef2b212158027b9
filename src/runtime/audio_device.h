#pragma once

#include <cstdint>
#include <optional>

#include "runtime/assets.h"

namespace beltsim {

using PlaybackId = std::uint64_t;

// Every sound is mastered to one loudness, and a belt often talks over its own music, so that a loop and
// several voices start together. A device turns its mix down by this much before it limits it, so that such
// a sum stays under full scale and the limiter is left for the rare pile-up. About -3 dB.
inline constexpr float kMixGain = 0.708F;

// Where sounds go. Every call comes from the UI thread. Any number of playbacks may overlap.
class AudioDevice {
 public:
  virtual ~AudioDevice() = default;

  // Plays the sound `repeats` times in all, with no gap between.
  virtual void play(PlaybackId id, const SoundAsset& sound, int repeats) = 0;
  virtual void stop(PlaybackId id) = 0;
  virtual void stopAll() = 0;

  // The next playback that has reached its end, in the order of their ends. It may be one that was
  // stopped just too late; the caller knows which it still cares about.
  virtual std::optional<PlaybackId> takeEnded() = 0;
};

}  // namespace beltsim
