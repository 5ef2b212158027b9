#pragma once

#include <string_view>

#include "runtime/clip.h"

namespace beltsim {

// The name of the empty face, wherever a card's name may stand.
inline constexpr std::string_view kNoCard = "none";

// Swaps the face in a card window. Throws when the library has no such face.
void showCardFace(Clip& ridecard, std::string_view name);

// Swaps the logo in a logo window. Throws when the library has no such logo.
void showCardLogo(Clip& window, std::string_view name);

// Shows a card's back in a window that has just been made, and so holds the default back.
void changeCardBackside(Clip& container, std::string_view name);

}  // namespace beltsim
