#pragma once

#include <cstdint>
#include <optional>
#include <vector>

#include "replay/shot.h"
#include "runtime/clip.h"
#include "runtime/stage.h"

namespace beltsim {

// What the stage shows, painted small, for tests of how a motion looks rather than of what it does.
class Looks {
 public:
  static constexpr int kWidth = 512;
  static constexpr int kHeight = 288;
  using Frame = std::vector<std::uint32_t>;

  explicit Looks(const Stage& stage) : stage_(stage) {}

  Frame now();
  // The share of the pixels that differ between two frames.
  static double changedShare(const Frame& a, const Frame& b);
  // The share of the points on the line from `from` to `to` (stage units) at which two frames differ.
  static double changedAlong(const Frame& a, const Frame& b, Point from, Point to);
  // How much of what the clip draws can be seen now, under and over the rest: from 0 to 1, or none when it
  // draws nothing.
  std::optional<double> visibleShare(Clip& clip);

 private:
  const Stage& stage_;
  ScenePainter painter_;
};

// Where a point of the clip lies on the stage, its motions left out.
Point onStage(const Clip& clip, Point point);

}  // namespace beltsim
