/*
 * Passes sound calls on to the silent back end, keeps a table of what is playing, and turns plays,
 * ends, stopAll() and log lines into event texts that wait until they are taken.
 */
#include "replay/recorder.h"

#include <algorithm>

namespace beltsim {

void Recorder::play(PlaybackId id, const SoundAsset& sound, int repeats) {
  SilentAudio::play(id, sound, repeats);
  playing_[id] = {sound.key, repeats};
  record("play " + std::string(sound.key) + " " + std::to_string(repeats));
}

void Recorder::stop(PlaybackId id) {
  SilentAudio::stop(id);
  // Stopping a single sound records no event, unlike stopAll().
  playing_.erase(id);
}

void Recorder::stopAll() {
  SilentAudio::stopAll();
  playing_.clear();
  record("stop");
}

std::optional<PlaybackId> Recorder::takeEnded() {
  const auto id = SilentAudio::takeEnded();
  if (id) record("end " + std::string(playing_.extract(*id).mapped().key));
  return id;
}

void Recorder::write(std::string_view line) { record("log " + std::string(line)); }

bool Recorder::isSpeaking() const {
  return std::ranges::any_of(playing_, [](const auto& entry) { return entry.second.repeats == 1; });
}

void Recorder::record(std::string event) {
  // The exchange clears the flag, so a frame with three events gets one "frame" line and a frame
  // without events gets none.
  if (std::exchange(isFrameLineDue_, false)) events_.emplace_back("frame");
  events_.push_back(std::move(event));
}

}  // namespace beltsim
