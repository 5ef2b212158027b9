#pragma once

#include <functional>
#include <map>
#include <optional>

#include "runtime/audio_device.h"
#include "runtime/clock.h"

namespace beltsim {

// A loop is a sound with so many repeats that only a stop ends it.
inline constexpr int kEndlessRepeats = 9999;
inline constexpr int kLongRepeats = 999;

// Keeps track of what is playing and tells each playback's listener of its end.
class SoundPlayer {
 public:
  using EndListener = std::function<void()>;

  // How far a sound has got, by the clock. Good for lights; a chain waits for the device's notice.
  struct Progress {
    Time length{};
    Time left{};
  };

  SoundPlayer(AudioDevice& device, const Clock& clock) : device_(device), clock_(clock) {}
  SoundPlayer(const SoundPlayer&) = delete;
  SoundPlayer& operator=(const SoundPlayer&) = delete;
  ~SoundPlayer();

  void play(const SoundAsset& sound, EndListener listener);
  // A loop takes over from an earlier loop of the same recording, so loops cannot pile up without end.
  void loop(const SoundAsset& sound, int repeats);
  // No listener of a stopped sound is ever called, even if the device had already seen its end.
  void stopAll();

  // The listener of the next playback that has ended; it is empty for a loop.
  std::optional<EndListener> takeEnded();
  std::size_t playbackCount() const { return playbacks_.size(); }
  // Of the sounds that are playing, loops aside, the one that ends last.
  std::optional<Progress> voice() const;
  int stopCount() const { return stopCount_; }
  // Whether the voices that sounded when stopCount() was `stopsThen` are still sounding: a voice plays, and
  // all sound has not been stopped since.
  bool isVoicedSince(int stopsThen) const { return voice().has_value() && stopCount_ == stopsThen; }

 private:
  struct Playback {
    const SoundAsset* looped = nullptr;
    EndListener listener;
    Time length{};
    Time endsAt{};
  };

  void start(const SoundAsset& sound, int repeats, Playback playback);

  AudioDevice& device_;
  const Clock& clock_;
  std::map<PlaybackId, Playback> playbacks_;
  PlaybackId lastId_ = 0;
  int stopCount_ = 0;
};

}  // namespace beltsim
