#pragma once

#include <array>

namespace beltsim {

// Which of a belt's two card slots.
enum class Side { kLeft, kRight };

inline constexpr std::array kSides = {Side::kLeft, Side::kRight};

constexpr Side opposite(Side side) { return side == Side::kLeft ? Side::kRight : Side::kLeft; }

// One of a pair of twins, by side.
template <typename T>
constexpr T bySide(Side side, T left, T right) {
  return side == Side::kLeft ? left : right;
}

}  // namespace beltsim
