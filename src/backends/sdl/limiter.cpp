#include "backends/sdl/limiter.h"

#include <algorithm>
#include <cmath>
#include <limits>

namespace beltsim {
namespace {

constexpr std::size_t kWindow = Limiter::kLookAhead + 1;
// A hair under the ceiling, so that rounding cannot lift a sample over it.
constexpr float kAim = Limiter::kCeiling * 0.9999F;
// Gain won back per sample once the peaks are past: 30 dB a second, so 6 dB in 200 ms, slow enough not
// to distort a bass note.
constexpr float kRecovery = 1.000072F;
// Louder than this, a sample would need a gain too small to be held in full precision, which the audio
// thread takes as zero, and zero never recovers.
constexpr float kLoudest = kAim / (2 * std::numeric_limits<float>::min());

}  // namespace

Limiter::Limiter() {
  heldLevels_.fill(1);
  heldSum_ = kWindow;
}

Block Limiter::pass(const Block& next) {
  Block out;
  for (std::size_t i = 0; i < kBlockSamples; ++i) out[i] = step(next[i]);
  return out;
}

// The gain given to a sample is the mean of the levels held over the window that ends with the sample
// that has just come in. Each of those levels is at most what the sample now let out needs, since each
// window saw it, so neither is that mean; and it moves from one sample to the next by a window's share
// of a change at most.
float Limiter::step(float sample) {
  // Not a sound but a fault upstream: silence, rather than a mix turned down for good or passed on as NaN.
  if (std::isnan(sample) || std::abs(sample) > kLoudest) sample = 0;
  const float magnitude = std::abs(sample);
  const float needed = neededOverWindow(magnitude > kAim ? kAim / magnitude : 1);
  held_ = std::min({needed, held_ * kRecovery, 1.0F});
  float& oldestLevel = heldLevels_[time_ % kWindow];
  heldSum_ += held_ - oldestLevel;
  oldestLevel = held_;
  const auto gain = static_cast<float>(heldSum_ / kWindow);
  lowestGain_ = std::min(lowestGain_, gain);

  float& delayed = delayed_[time_ % kLookAhead];
  const float out = delayed * gain;
  delayed = sample;
  ++time_;
  return out;
}

// The lowest of the gains that the window's samples need, this one's included. A need that a later
// and lower one outdoes can never be the lowest again, so it is dropped.
float Limiter::neededOverWindow(float gain) {
  if (needCount_ > 0 && needs_[firstNeed_].at + kWindow <= time_) {
    firstNeed_ = (firstNeed_ + 1) % needs_.size();
    --needCount_;
  }
  while (needCount_ > 0 && needs_[(firstNeed_ + needCount_ - 1) % needs_.size()].gain >= gain) --needCount_;
  needs_[(firstNeed_ + needCount_) % needs_.size()] = {time_, gain};
  ++needCount_;
  return needs_[firstNeed_].gain;
}

}  // namespace beltsim
