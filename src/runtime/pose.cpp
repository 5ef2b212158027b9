/*
 * Turns keyframes into a pose at a given frame, and a pose into a matrix. sample finds the
 * keyframes on either side of the frame and passes them to tween with the share of the way between
 * them; tween bends that share with eased and mixes the two poses by it.
 */
#include "runtime/pose.h"

#include <algorithm>
#include <cmath>
#include <numbers>

namespace beltsim {
namespace {

float eased(float t, Easing easing) {
  constexpr float kOvershoot = 1.7F;
  const float left = 1 - t;
  switch (easing) {
    case Easing::kLinear:
      return t;
    case Easing::kIn:
      return t * t * t;
    case Easing::kOut:
      return 1 - left * left * left;
    case Easing::kInOut:
      return t * t * (3 - 2 * t);
    case Easing::kOutBack:
      // Runs past 1 and comes back to it: t = 0.5 gives 1 + 0.25 * (1.7 - 1.35) = 1.0875.
      return 1 + left * left * (kOvershoot - (kOvershoot + 1) * left);
    case Easing::kHold:
      // Stays 0 until t reaches 1, so the earlier pose holds until the next keyframe.
      return std::floor(t);
  }
  return t;
}

}  // namespace

Matrix Pose::matrix(Point pivot) const {
  const float radians = degrees * std::numbers::pi_v<float> / 180;
  const float cos = std::cos(radians);
  const float sin = std::sin(radians);
  const Matrix placed{cos * scaleX, sin * scaleX,         -sin * scaleY,
                      cos * scaleY, position.x + pivot.x, position.y + pivot.y};
  // The pivot goes to the origin first, so scaling and turning leave it in place and it lands on
  // position + pivot.
  return placed * Matrix::translation({-pivot.x, -pivot.y});
}

Pose Pose::moved(const Pose& motion) const {
  return {{position.x + motion.position.x, position.y + motion.position.y},
          scaleX * motion.scaleX,
          scaleY * motion.scaleY,
          degrees + motion.degrees,
          colour * motion.colour};
}

Pose tween(const Pose& from, const Pose& to, float progress, Easing easing) {
  const float t = eased(progress, easing);
  const auto mix = [t](float a, float b) { return a + (b - a) * t; };
  // An overshoot may carry a child past its place, but not past full colour.
  const auto channel = [&](float a, float b) { return std::clamp(mix(a, b), 0.0F, 1.0F); };
  return {{mix(from.position.x, to.position.x), mix(from.position.y, to.position.y)},
          mix(from.scaleX, to.scaleX),
          mix(from.scaleY, to.scaleY),
          mix(from.degrees, to.degrees),
          {channel(from.colour.red, to.colour.red), channel(from.colour.green, to.colour.green),
           channel(from.colour.blue, to.colour.blue), channel(from.colour.alpha, to.colour.alpha)}};
}

Pose sample(std::span<const Keyframe> keys, int frame) {
  // Needs at least one key, sorted by frame. next is strictly later than the frame, so the divisor
  // below is above zero: with keys at 10 and 20, frame 15 gives 0.5 and frame 10 gives 0.
  const auto next = std::ranges::upper_bound(keys, frame, {}, &Keyframe::frame);
  if (next == keys.begin()) return keys.front().pose;
  if (next == keys.end()) return keys.back().pose;
  const Keyframe& previous = *std::prev(next);
  const float progress =
      static_cast<float>(frame - previous.frame) / static_cast<float>(next->frame - previous.frame);
  return tween(previous.pose, next->pose, progress, next->easing);
}

}  // namespace beltsim
