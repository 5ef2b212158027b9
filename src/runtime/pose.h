#pragma once

#include <span>

#include "runtime/geometry.h"
#include "runtime/sprite.h"

namespace beltsim {

// Where a child stands in its parent and how it is coloured, in terms that tween well.
struct Pose {
  Point position;
  float scaleX = 1;
  float scaleY = 1;
  float degrees = 0;
  Colour colour;

  Matrix matrix(Point pivot) const;
  // This pose with a motion on top: offsets and turns add up, scales and colours multiply.
  Pose moved(const Pose& motion) const;

  bool operator==(const Pose&) const = default;
};

enum class Easing { kLinear, kIn, kOut, kInOut, kOutBack, kHold };

// The pose at `progress` (0 to 1) of the way from one to the other.
Pose tween(const Pose& from, const Pose& to, float progress, Easing easing);

struct Keyframe {
  int frame = 0;
  Pose pose;
  Easing easing = Easing::kLinear;  // of the way to this keyframe
};

// The pose at a frame. Before the first keyframe and after the last, that keyframe's pose holds.
Pose sample(std::span<const Keyframe> keys, int frame);

}  // namespace beltsim
