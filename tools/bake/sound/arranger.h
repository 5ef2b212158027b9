#pragma once

#include "bake/sound/band.h"
#include "bake/sound/recipe.h"
#include "bake/sound/signal.h"

namespace beltsim::studio {

// Puts voice, music and effects together in the order that the recipe's kind calls for, and keeps the
// result within that kind's length. Its level is left to the mastering.
Signal arrange(const Recipe& recipe, Band& band);

}  // namespace beltsim::studio
