#pragma once

#include <string_view>

// The labels of the main LED, besides "none", "active" and "finish".
namespace beltsim::led {

inline constexpr std::string_view kOpenDriver = "openDriver";
inline constexpr std::string_view kActiveComplete = "activeComplete";
inline constexpr std::string_view kFinishReady = "finishReady";
inline constexpr std::string_view kFinishLoop2 = "finishLoop2";

}  // namespace beltsim::led
