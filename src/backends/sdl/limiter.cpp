#include "backends/sdl/limiter.h"

#include <algorithm>
#include <cmath>

namespace beltsim {
namespace {

constexpr float kCeiling = 0.97F;
// Gain won back per block: 6 dB in about 200 ms, slow enough not to distort a bass note.
constexpr float kRecovery = 1.0046F;

float gainLimit(const Block& block) {
  float peak = kCeiling;
  for (const float sample : block) peak = std::max(peak, std::abs(sample));
  return kCeiling / peak;
}

}  // namespace

Block Limiter::pass(const Block& next) {
  const float nextLimit = gainLimit(next);
  const float target = std::min({gain_ * kRecovery, heldLimit_, nextLimit});
  const float step = (target - gain_) / kBlockSamples;
  Block out;
  for (std::size_t i = 0; i < kBlockSamples; ++i) out[i] = held_[i] * (gain_ + step * static_cast<float>(i));
  held_ = next;
  heldLimit_ = nextLimit;
  gain_ = target;
  return out;
}

}  // namespace beltsim
