/*
 * Stands in for an audio device: a thread renders a buffer at a time and notes where in the output
 * each sound begins. play() records a start with the tap or the ended sound that led to it, and
 * after the next render noteStarts() turns it into an answer or a gap. The UI thread and this one
 * meet under notesMutex_.
 */
#include "program/sound_card.h"

#include <array>
#include <utility>

#include "backends/sdl/speaker.h"

namespace beltsim {
namespace {

Time timeOfSamples(std::int64_t count) { return Time(std::chrono::seconds(count)) / kSampleRate; }

}  // namespace

Time SoundCard::bufferTime() { return timeOfSamples(Speaker::kBufferSamples); }

void SoundCard::play(PlaybackId id, const SoundAsset& sound, int repeats) {
  // The lengths differ, so that the ends fall anywhere in a buffer.
  SoundAsset cut = sound;
  // Longer sounds end up with 3000 to 4998 samples: 10,000 gives 3005. Shorter ones keep their
  // length.
  cut.samples = std::min(sound.samples, 3000 + sound.samples % 1999);
  const std::scoped_lock lock(notesMutex_);
  Mixer::play(id, cut, repeats);
  // The tap is taken out, so only the first sound answers it. The last end stays, and counts for
  // every sound started before the next takeEnded().
  starts_.push_back({id, timeOfSamples(cut.samples) * repeats, std::exchange(tap_, {}), lastEnd_});
}

std::optional<PlaybackId> SoundCard::takeEnded() {
  const std::scoped_lock lock(notesMutex_);
  const auto id = Mixer::takeEnded();
  lastEnd_ = id ? std::optional(ends_.at(*id)) : std::nullopt;
  return id;
}

void SoundCard::expectAnswer(Time sinceTap, const std::function<void()>& handleTap) {
  tap_ = clock_.now() - sinceTap;
  handleTap();
  tap_.reset();
}

Samples SoundCard::answers() {
  const std::scoped_lock lock(notesMutex_);
  return answers_;
}

Samples SoundCard::gaps() {
  const std::scoped_lock lock(notesMutex_);
  return gaps_;
}

void SoundCard::pull(const std::stop_token& closing) {
  std::array<float, Speaker::kBufferSamples> buffer;
  for (Time position{0}; !closing.stop_requested(); position += bufferTime()) {
    // The deadline follows from the position and not from the last wake-up, so delays do not add
    // up. A round that is late does not sleep.
    std::this_thread::sleep_for(position - clock_.now());
    const std::scoped_lock lock(notesMutex_);
    if (render(buffer)) wakeUiThread();
    // Under the same lock as the render, so an end is on record before takeEnded() can look it up.
    noteStarts(position);
  }
}

void SoundCard::noteStarts(Time position) {
  const Time heldByLimiter = timeOfSamples(Limiter::kLookAhead);
  for (const Start& start : std::exchange(starts_, {})) {
    ends_[start.id] = position + start.length;
    // The limiter holds samples back, which a tap's answer must include. A gap leaves it out, as
    // it delays both sounds alike.
    if (start.tap) answers_.add(clock_.now() + heldByLimiter - *start.tap);
    if (start.previousEnd) gaps_.add(position - *start.previousEnd);
  }
}

}  // namespace beltsim
