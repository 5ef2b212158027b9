#pragma once

#include <string_view>

// The card names and bases that a rule asks for by name.
namespace beltsim::card {

inline constexpr std::string_view kBlank = "blank";

}  // namespace beltsim::card
