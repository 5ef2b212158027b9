#pragma once

#include <array>
#include <cstddef>
#include <cstdint>

namespace beltsim {

// The mixer works in blocks of 1.3 ms.
inline constexpr std::size_t kBlockSamples = 64;
using Block = std::array<float, kBlockSamples>;

// Keeps the sum of all that plays under full scale without clipping it. It hears each sample 4 ms
// before it lets it out, and by then it has eased the level down along a straight line, so that not
// even the first sample of a sudden peak passes the ceiling and the turn is too slow to be heard as a
// click. The level comes back slowly once the peaks are past. A mix that is quiet enough passes
// unchanged, only later. A sample that is not a number, or too loud for any gain, goes out as silence.
class Limiter {
 public:
  static constexpr float kCeiling = 0.97F;
  static constexpr std::size_t kLookAhead = 192;  // samples

  Limiter();

  // Takes the next block and gives the one that came in kLookAhead samples before it.
  Block pass(const Block& next);

  // The lowest gain that it has given a sample, 1 if it has never had to turn the mix down.
  float lowestGain() const { return lowestGain_; }

 private:
  // How far down a sample needs the level, and when it came.
  struct Need {
    std::uint64_t at;
    float gain;
  };

  float step(float sample);
  float neededOverWindow(float gain);

  std::uint64_t time_ = 0;
  std::array<float, kLookAhead> delayed_{};
  // The needs of the window's samples that no later one outdoes: the gains rise from the first.
  std::array<Need, kLookAhead + 1> needs_{};
  std::size_t firstNeed_ = 0;
  std::size_t needCount_ = 0;
  float held_ = 1;  // the level that the window needs, let back up slowly
  // The last kLookAhead + 1 held levels, whose mean is the gain given.
  std::array<float, kLookAhead + 1> heldLevels_{};
  double heldSum_ = 0;
  float lowestGain_ = 1;
};

}  // namespace beltsim
