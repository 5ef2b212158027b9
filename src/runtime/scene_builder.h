#pragma once

#include <span>
#include <vector>

#include "runtime/clip.h"
#include "runtime/sprite.h"

namespace beltsim {

// Flattens a tree of clips into the sprites that can be seen. The pressed controls are drawn sunk in.
void buildScene(const Clip& top, std::span<const Clip* const> pressed, Scene& scene);

// The pictures that the timelines of the clips that can be seen will place within the next `frames` frames
// as they play, so that they can be made ready before they show. What code adds, or a tap starts, is not
// foreseen.
void findComing(const Clip& top, int frames, std::vector<const Picture*>& coming);

}  // namespace beltsim
