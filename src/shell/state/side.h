#pragma once

#include <array>

namespace beltsim {

// Which of a belt's two card slots.
enum class Side { kLeft, kRight };

inline constexpr std::array kSides = {Side::kLeft, Side::kRight};

constexpr Side opposite(Side side) { return side == Side::kLeft ? Side::kRight : Side::kLeft; }

}  // namespace beltsim
