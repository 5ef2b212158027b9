/*
 * Files each playback under a fresh id and drops the record when it ends or is stopped, so a late
 * notice from the device finds no listener to call.
 */
#include "runtime/sound_player.h"

#include <algorithm>

namespace beltsim {

// The device must not read on in assets whose library may be the next thing to go.
SoundPlayer::~SoundPlayer() {
  for (const auto& [id, playback] : playbacks_) device_.stop(id);
}

void SoundPlayer::play(const SoundAsset& sound, EndListener listener) {
  const Time length = sound.length();
  start(sound, 1, {.listener = std::move(listener), .length = length, .endsAt = clock_.now() + length});
}

void SoundPlayer::loop(const SoundAsset& sound, int repeats) {
  // Recordings are compared by address. A single playing of the same one has a null `looped` and
  // goes on.
  const auto earlier =
      std::ranges::find_if(playbacks_, [&](const auto& entry) { return entry.second.looped == &sound; });
  if (earlier != playbacks_.end()) {
    device_.stop(earlier->first);
    playbacks_.erase(earlier);
  }
  start(sound, repeats, {.looped = &sound});
}

void SoundPlayer::start(const SoundAsset& sound, int repeats, Playback playback) {
  playbacks_.emplace(++lastId_, std::move(playback));
  device_.play(lastId_, sound, repeats);
}

void SoundPlayer::stopAll() {
  device_.stopAll();
  playbacks_.clear();
  ++stopCount_;
}

std::optional<SoundPlayer::Progress> SoundPlayer::voice() const {
  const auto last =
      std::ranges::max_element(playbacks_, {}, [](const auto& entry) { return entry.second.endsAt; });
  if (last == playbacks_.end() || last->second.looped != nullptr) return std::nullopt;
  // The time left can fall below zero: a 2 s sound begun at 10 s has -0.1 s at 12.1 s if its end
  // has not been taken yet.
  return Progress{last->second.length, last->second.endsAt - clock_.now()};
}

std::optional<SoundPlayer::EndListener> SoundPlayer::takeEnded() {
  while (const auto id = device_.takeEnded()) {
    // The record is out of the map before its listener runs, so the listener may start or stop
    // sounds itself.
    if (auto ended = playbacks_.extract(*id)) return std::move(ended.mapped().listener);
  }
  return std::nullopt;
}

}  // namespace beltsim
