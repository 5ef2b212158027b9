#pragma once

#include <string_view>

namespace beltsim {

// The key of the finish call that the swords have for a card of exactly this name; empty if they have none.
std::string_view swordFinishVoice(std::string_view cardName);

}  // namespace beltsim
