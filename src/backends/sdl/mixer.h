#pragma once

#include <atomic>
#include <deque>
#include <map>
#include <memory>
#include <optional>
#include <span>
#include <vector>

#include "backends/sdl/limiter.h"
#include "backends/sdl/recording.h"
#include "runtime/audio_device.h"

namespace beltsim {

// Adds up any number of playbacks into one mono signal, which a sound card's thread pulls with render().
// Playbacks of the same sound share its samples, and those are given back when the last of them is over.
// The two threads pass playbacks to each other without a lock, and only the UI thread makes or frees
// anything, so a start never waits for a buffer to be mixed, nor a buffer for memory.
class Mixer : public AudioDevice {
 public:
  void play(PlaybackId id, const SoundAsset& sound, int repeats) override;
  void stop(PlaybackId id) override;
  void stopAll() override;
  std::optional<PlaybackId> takeEnded() override;

  // Fills `out`, a whole number of blocks, always from the same thread. It neither allocates nor frees.
  // Returns whether it has handed back playbacks, ended or stopped, that takeEnded() has yet to let go.
  bool render(std::span<float> out);

 private:
  struct Voice {
    PlaybackId id;
    std::shared_ptr<Recording> recording;
    std::uint64_t samplesLeft;  // over all repeats
    std::size_t position = 0;
    std::atomic<bool> isStopped = false;  // fading out, since a cut would click
    float gain = 1;
    bool hasEnded = false;  // played to its end, rather than stopped
    Voice* next = nullptr;  // in the one list that holds it at the time

    void addTo(Block& block);
  };

  // Voices that one thread puts and the other takes, all that are there at once, in the order put.
  class Handover {
   public:
    void put(Voice& voice);
    Voice* takeAll();
    bool isEmpty() const { return last_.load(std::memory_order_relaxed) == nullptr; }

   private:
    std::atomic<Voice*> last_ = nullptr;  // linked back to the first
  };

  std::shared_ptr<Recording> recordingOf(const SoundAsset& sound);
  void letGoOfReturned();
  Block mixBlock();

  // Only the UI thread uses these. It owns every voice until the sound card's thread has handed it back.
  std::map<const std::uint8_t*, std::weak_ptr<Recording>> recordings_;
  std::vector<std::unique_ptr<Voice>> voices_;
  std::deque<PlaybackId> ended_;

  Handover starting_;
  Handover returned_;

  // Only the sound card's thread uses these.
  Voice* mixing_ = nullptr;  // in the order started
  Limiter limiter_;
};

}  // namespace beltsim
