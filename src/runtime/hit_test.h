#pragma once

#include "runtime/clip.h"

namespace beltsim {

// The clip that owns the topmost tap area at a point, given in the coordinates of `clip`'s parent.
Clip* hitTest(Clip& clip, Point point);

// What a hit test cost: the clips that it looked into.
struct HitTestCount {
  int visited = 0;
};
// The same, counting what it looks at.
Clip* hitTest(Clip& clip, Point point, HitTestCount& count);

// The nearest clip at or above this one that handles a pointer event. Null for null.
Clip* controlOf(Clip* clip);

// From a clip's own units to the stage's, as its taps are placed: its motions left out. Null gives none.
Matrix stageTransform(const Clip* clip);

// The box on the stage around the visible tap areas of a clip and its descendants.
Rect tapBounds(const Clip& clip);

}  // namespace beltsim
