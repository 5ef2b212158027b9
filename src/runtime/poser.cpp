/*
 * Combines a child's pose on the parent's timeline, a glide that smooths a jump of the playhead,
 * and motions timed from bornAt_.
 */
#include "runtime/poser.h"

namespace beltsim {

namespace {

// Old enough for every once and repeat motion to be over.
constexpr std::int64_t kLongAgo = std::int64_t{1} << 40;

}  // namespace

Poser::Poser(const Placement& placement, int parentFrame, std::int64_t now)
    : placement_(&placement), bornAt_(placement.waits ? now - kLongAgo : now) {
  follow(parentFrame);
}

void Poser::jump(int parentFrame, std::int64_t now) {
  // Taken before follow replaces rest_, so a jump in mid-glide goes on from where the child has
  // got to.
  glideFrom_ = glidingPose(now);
  follow(parentFrame);
  glideEnd_ = glideFrom_ == rest_ ? now : now + placement_->glideFrames;
}

Pose Poser::glidingPose(std::int64_t now) const {
  // Also covers a placement with no glide frames, which must not reach the division. With 10 glide
  // frames and 4 left, the progress is 0.6.
  if (now >= glideEnd_) return rest_;
  const float left = static_cast<float>(glideEnd_ - now) / static_cast<float>(placement_->glideFrames);
  return tween(glideFrom_, rest_, 1 - left, Easing::kOut);
}

Pose Poser::shownPose(std::int64_t now) const {
  if (placement_ == nullptr) return rest_;
  Pose pose = glidingPose(now);
  for (const Motion& motion : placement_->motions) pose = pose.moved(motion.at(now - bornAt_));
  return pose;
}

Matrix Poser::transformOf(const Pose& pose) const {
  if (transform_) return *transform_;
  return placement_ == nullptr ? Matrix() : pose.matrix(placement_->pivot);
}

}  // namespace beltsim
