#pragma once

#include <deque>
#include <map>
#include <memory>
#include <mutex>
#include <optional>
#include <span>
#include <vector>

#include "backends/sdl/limiter.h"
#include "backends/sdl/recording.h"
#include "runtime/audio_device.h"

namespace beltsim {

// Adds up any number of playbacks into one mono signal, which a sound card's thread pulls with render().
// Playbacks of the same sound share its samples, and those are given back when the last of them is over.
class Mixer : public AudioDevice {
 public:
  void play(PlaybackId id, const SoundAsset& sound, int repeats) override;
  void stop(PlaybackId id) override;
  void stopAll() override;
  std::optional<PlaybackId> takeEnded() override;

  // Fills `out`, a whole number of blocks. Returns whether there is an end to be taken.
  bool render(std::span<float> out);

 private:
  struct Voice {
    PlaybackId id;
    std::shared_ptr<Recording> recording;
    std::uint64_t samplesLeft;  // over all repeats
    std::size_t position = 0;
    bool isStopped = false;  // fading out, since a cut would click
    float gain = 1;

    void addTo(Block& block);
  };

  std::shared_ptr<Recording> recordingOf(const SoundAsset& sound);
  Block mixBlock();

  std::map<const std::uint8_t*, std::weak_ptr<Recording>> recordings_;  // only the UI thread uses it
  std::mutex mutex_;
  std::vector<Voice> voices_;
  std::deque<PlaybackId> ended_;
  Limiter limiter_;
};

}  // namespace beltsim
