#pragma once

#include <string_view>

// The labels of the main belt's finish show (clip DriverFinish), one for each way a finisher is fired, and of
// the coat of arms' ribbon (clip CrestRibbon), one for each kind of pair that has voices of its own.
namespace beltsim::look {

inline constexpr std::string_view kPlain = "plain";
inline constexpr std::string_view kSword = "sword";
inline constexpr std::string_view kRing = "ring";
inline constexpr std::string_view kRingLinked = "ringLinked";
inline constexpr std::string_view kIgniter = "igniter";
inline constexpr std::string_view kBurst = "burst";
inline constexpr std::string_view kRainbow = "rainbow";
inline constexpr std::string_view kRainbowFever = "rainbowFever";
inline constexpr std::string_view kLine = "line";
inline constexpr std::string_view kPlatinum = "platinum";

inline constexpr std::string_view kBestMatch = "best";
inline constexpr std::string_view kNumberTen = "ten";
inline constexpr std::string_view kCosmic = "cosmic";

}  // namespace beltsim::look
