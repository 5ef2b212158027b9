#pragma once

#include <string_view>

// The frame labels that many clips have in common.
namespace beltsim::label {

inline constexpr std::string_view kNone = "none";
inline constexpr std::string_view kReady = "ready";
inline constexpr std::string_view kActive = "active";
inline constexpr std::string_view kUnactive = "unactive";
inline constexpr std::string_view kRemove = "remove";
inline constexpr std::string_view kDisable = "disable";
inline constexpr std::string_view kHenshin = "henshin";
inline constexpr std::string_view kFinish = "finish";

// For a lamp or a switch that has only these two states.
constexpr std::string_view activeIf(bool isActive) { return isActive ? kActive : kNone; }

}  // namespace beltsim::label
