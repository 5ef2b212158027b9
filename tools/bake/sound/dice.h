#pragma once

#include <cstddef>
#include <cstdint>
#include <iterator>
#include <string_view>

namespace beltsim::studio {

// Random numbers that follow from a text alone, so that a key always gets the same tune. The standard
// distributions are avoided because their results differ from one library to the next.
class Dice {
 public:
  explicit Dice(std::string_view seed) {
    for (const char letter : seed) state_ = next() ^ static_cast<unsigned char>(letter);
  }

  std::size_t below(std::size_t count) { return next() % count; }
  double between(double low, double high) {
    return low + (high - low) * static_cast<double>(next() >> 11) * 0x1p-53;
  }
  float noise() { return static_cast<float>(between(-1, 1)); }
  const auto& pick(const auto& choices) { return choices[below(std::size(choices))]; }

 private:
  std::uint64_t next() {
    std::uint64_t bits = state_ += 0x9e3779b97f4a7c15;
    bits = (bits ^ (bits >> 30)) * 0xbf58476d1ce4e5b9;
    bits = (bits ^ (bits >> 27)) * 0x94d049bb133111eb;
    return bits ^ (bits >> 31);
  }

  std::uint64_t state_ = 0;
};

}  // namespace beltsim::studio
