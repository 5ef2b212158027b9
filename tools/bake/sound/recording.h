#pragma once

#include <cstdint>
#include <vector>

#include "bake/sound/band.h"
#include "bake/sound/recipe.h"

namespace beltsim::studio {

// A finished sound, as it goes into the library.
struct Recording {
  std::vector<std::uint8_t> opus;
  std::uint32_t samples = 0;
};

// Arranges a recipe, masters it and codes it. What a player would decode is measured, and a silent or
// clipped result throws.
Recording record(const Recipe& recipe, Band& band);

}  // namespace beltsim::studio
