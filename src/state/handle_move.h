#pragma once

namespace beltsim {

// What the next tap on a belt's handles does. An opening that finds the belt transformed but not armed, and a
// closing that finds it not transformed, only move the handles.
enum class HandleMove { kTransform, kFinish, kOpen, kArm, kClose };

}  // namespace beltsim
