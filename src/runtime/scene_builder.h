#pragma once

#include <span>

#include "runtime/clip.h"
#include "runtime/sprite.h"

namespace beltsim {

// Flattens a tree of clips into the sprites that can be seen. The pressed controls are drawn sunk in.
void buildScene(const Clip& top, std::span<const Clip* const> pressed, Scene& scene);

}  // namespace beltsim
