#pragma once

#include "state/flag_pair.h"

namespace beltsim {

// What the next tap on a belt's handles does. An opening that finds the belt transformed but not armed, and a
// closing that finds it not transformed, only move the handles.
enum class HandleMove { kTransform, kFinish, kOpen, kArm, kClose };

// Which way a tap moves the handles.
enum class Stroke { kOpening, kClosing };

// The rule of every belt with handles, from whichever pair of flags decides it: an opening transforms, or
// fires an armed finish; a closing arms a transformed belt that is not armed yet. The flags come as one named
// pair and the stroke as a type of its own, so that no two of them can trade places unseen.
constexpr HandleMove handleMoveOf(FlagPair flags, Stroke stroke) {
  if (stroke == Stroke::kClosing) {
    return flags.isHenshin && !flags.isFinish ? HandleMove::kArm : HandleMove::kClose;
  }
  if (!flags.isHenshin) return HandleMove::kTransform;
  return flags.isFinish ? HandleMove::kFinish : HandleMove::kOpen;
}

}  // namespace beltsim
