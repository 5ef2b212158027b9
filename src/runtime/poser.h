#pragma once

#include <cstdint>
#include <optional>

#include "runtime/symbol.h"

namespace beltsim {

// Works out where one child stands in its parent. The rest pose is the timeline's, and taps follow it; the
// shown pose adds the glide and the motions. `now` is the stage's frame count.
class Poser {
 public:
  // A child that code has added: it stands at its parent's origin until it is given a transform.
  Poser() = default;
  Poser(const Placement& placement, int parentFrame, std::int64_t now);

  const Placement* placement() const { return placement_; }

  // The parent's playhead has run on by one frame, or has jumped.
  void follow(int parentFrame) { rest_ = sample(placement_->keys, parentFrame); }
  void jump(int parentFrame, std::int64_t now);
  void restartMotions(std::int64_t now) { bornAt_ = now; }

  // From now on the child stands here, whatever the timeline says.
  void setTransform(const Matrix& transform) { transform_ = transform; }
  // Shown this far from wherever it stands, and taps do not follow.
  void setOffset(Point offset) { offset_ = offset; }
  Matrix restTransform() const { return transformOf(rest_); }
  Pose shownPose(std::int64_t now) const;
  Matrix shownTransform(const Pose& shown) const { return Matrix::translation(offset_) * transformOf(shown); }

 private:
  Pose glidingPose(std::int64_t now) const;
  Matrix transformOf(const Pose& pose) const;

  const Placement* placement_ = nullptr;
  Pose rest_;
  std::optional<Matrix> transform_;
  Point offset_;
  std::int64_t bornAt_ = 0;
  Pose glideFrom_;
  std::int64_t glideEnd_ = 0;
};

}  // namespace beltsim
