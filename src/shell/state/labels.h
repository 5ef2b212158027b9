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

}  // namespace beltsim::label
