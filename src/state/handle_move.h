#pragma once

namespace beltsim {

// What the next tap on a belt's handles does. An opening that finds the belt transformed but not armed, and a
// closing that finds it not transformed, only move the handles.
enum class HandleMove { kTransform, kFinish, kOpen, kArm, kClose };

// The rule of every belt with handles, from whichever pair of flags decides it: an opening transforms, or
// fires an armed finish; a closing arms a transformed belt that is not armed yet.
constexpr HandleMove handleMoveOf(bool isHenshin, bool isFinish, bool isOpening) {
  if (!isOpening) return isHenshin && !isFinish ? HandleMove::kArm : HandleMove::kClose;
  if (!isHenshin) return HandleMove::kTransform;
  return isFinish ? HandleMove::kFinish : HandleMove::kOpen;
}

}  // namespace beltsim
