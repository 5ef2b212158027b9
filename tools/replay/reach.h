#pragma once

#include <optional>
#include <vector>

#include "runtime/clip.h"

namespace beltsim {

// A point at which the real hit test gives this clip or something inside it. If the clip is a control, a
// point that works the clip itself comes before one that works a control inside it.
std::optional<Point> findTouchPoint(const Clip& clip);

// The controls under a clip that a finger can work now.
std::vector<const Clip*> reachableControls(const Clip& top);

}  // namespace beltsim
