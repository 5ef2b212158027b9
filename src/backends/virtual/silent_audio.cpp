/*
 * Keeps a map from end time to playback, filled by play() from the clock, so that takeEnded() need
 * only look at the front entry and hands out one ended playback a call.
 */
#include "backends/virtual/silent_audio.h"

namespace beltsim {

void SilentAudio::play(PlaybackId id, const SoundAsset& sound, int repeats) {
  ends_.emplace(clock_.now() + sound.length() * repeats, id);
}

void SilentAudio::stop(PlaybackId id) {
  std::erase_if(ends_, [id](const auto& end) { return end.second == id; });
}

std::optional<PlaybackId> SilentAudio::takeEnded() {
  if (ends_.empty() || ends_.begin()->first > clock_.now()) return std::nullopt;
  return ends_.extract(ends_.begin()).mapped();
}

std::optional<Time> SilentAudio::nextEnd() const {
  if (ends_.empty()) return std::nullopt;
  return ends_.begin()->first;
}

}  // namespace beltsim
