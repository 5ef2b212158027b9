#pragma once

#include <functional>
#include <map>
#include <mutex>
#include <optional>
#include <thread>
#include <vector>

#include "app/steady_clock.h"
#include "backends/sdl/mixer.h"
#include "program/samples.h"

namespace beltsim {

// Pulls the real mixer a buffer at a time, as the speaker's device does, and notes when each sound begins in
// the output. Sounds are cut to about 80 ms, so that a minute of play holds a few hundred steps of chains.
class SoundCard final : public Mixer {
 public:
  static Time bufferTime();

  void play(PlaybackId id, const SoundAsset& sound, int repeats) override;
  std::optional<PlaybackId> takeEnded() override;

  // The first sound that `handleTap` starts, if any, answers a tap that was made so long ago.
  void expectAnswer(Time sinceTap, const std::function<void()>& handleTap);
  // From a tap to the first sample of its sound.
  Samples answers();
  // From the last sample of a sound to the first of one that its end has started.
  Samples gaps();

 private:
  struct Start {
    PlaybackId id;
    Time length;
    std::optional<Time> tap;
    std::optional<Time> previousEnd;
  };

  void pull(const std::stop_token& closing);
  void noteStarts(Time position);

  SteadyClock clock_;
  std::optional<Time> tap_;  // only the UI thread uses it
  std::mutex notesMutex_;
  std::optional<Time> lastEnd_;  // set while an end is being handed on
  std::vector<Start> starts_;    // in the next buffer
  std::map<PlaybackId, Time> ends_;
  Samples answers_;
  Samples gaps_;
  std::jthread thread_{std::bind_front(&SoundCard::pull, this)};
};

}  // namespace beltsim
