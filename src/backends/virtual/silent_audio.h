#pragma once

#include <map>
#include <optional>

#include "runtime/audio_device.h"
#include "runtime/clock.h"

namespace beltsim {

// Plays nothing, but takes as long about it as the real sounds would, so that every chain still advances.
class SilentAudio : public AudioDevice {
 public:
  explicit SilentAudio(const Clock& clock) : clock_(clock) {}

  void play(PlaybackId id, const SoundAsset& sound, int repeats) override;
  void stop(PlaybackId id) override;
  void stopAll() override { ends_.clear(); }
  std::optional<PlaybackId> takeEnded() override;

  // When takeEnded() will next have something.
  std::optional<Time> nextEnd() const;

 private:
  const Clock& clock_;
  std::multimap<Time, PlaybackId> ends_;
};

}  // namespace beltsim
