#pragma once

#include "program/game.h"

namespace beltsim {

// Both give the time from each tap to its picture.
// Opens the card menu and turns to every page once.
Samples tourPages(Game& game);
// Switches to every other belt, and back to the main one.
Samples tourBelts(Game& game);

}  // namespace beltsim
