#pragma once

#include <array>
#include <cstddef>

namespace beltsim {

// The mixer works in blocks of 1.3 ms.
inline constexpr std::size_t kBlockSamples = 64;
using Block = std::array<float, kBlockSamples>;

// Keeps a mix under full scale without clipping it. It holds back one block, so that it can turn the level
// down smoothly before a peak arrives. A mix that is quiet enough passes unchanged.
class Limiter {
 public:
  // Takes the next block and gives the one before it.
  Block pass(const Block& next);

 private:
  Block held_{};
  float heldLimit_ = 1;  // the highest gain that the held block can bear
  float gain_ = 1;
};

}  // namespace beltsim
