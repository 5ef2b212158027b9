#pragma once

#include <string_view>
#include <vector>

namespace beltsim {

// The back of every card that belongs to no group, and what a holder shows until it is told another.
inline constexpr std::string_view kDefaultCardBack = "backside_stojelkorweir";

// The name of the art on a card's back. The two cards of a pair mostly share one.
std::string_view cardBackName(std::string_view name);

// Every name that cardBackName can give.
std::vector<std::string_view> allCardBackNames();

}  // namespace beltsim
