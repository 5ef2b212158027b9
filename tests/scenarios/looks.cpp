/*
 * Paints the stage small and compares the pixels of two frames, so that tests can put a number on
 * what a viewer would notice. One threshold decides whether a pixel has changed, and the shares
 * over a frame, along a line and of a single clip are all counted with it. visibleShare hides its
 * clip for one drawing and then puts its visibility back.
 */
#include "scenarios/looks.h"

#include <algorithm>
#include <cstdlib>
#include <ranges>

#include "runtime/hit_test.h"

namespace beltsim {
namespace {

// Smaller steps are the rounding of a painter, not a change that one could see.
constexpr int kLeastStep = 12;

// The four bytes are compared one by one: 100 against 112 is no change, 113 is. The casts to int
// keep the difference signed, as an unsigned one would wrap below zero.
bool differs(std::uint32_t a, std::uint32_t b) {
  for (int shift = 0; shift < 32; shift += 8) {
    if (std::abs(static_cast<int>((a >> shift) & 0xff) - static_cast<int>((b >> shift) & 0xff)) >
        kLeastStep) {
      return true;
    }
  }
  return false;
}

int countDiffering(const Looks::Frame& a, const Looks::Frame& b) {
  // The second frame is read at every index of the first, so both must have the same size.
  return static_cast<int>(std::ranges::count_if(std::views::iota(std::size_t{0}, a.size()),
                                                [&](std::size_t i) { return differs(a[i], b[i]); }));
}

}  // namespace

Looks::Frame Looks::now() {
  Scene scene;
  stage_.draw(scene);
  return painter_.paint(scene, kWidth, kHeight);
}

double Looks::changedShare(const Frame& a, const Frame& b) {
  return static_cast<double>(countDiffering(a, b)) / static_cast<double>(a.size());
}

double Looks::changedAlong(const Frame& a, const Frame& b, Point from, Point to) {
  constexpr int kPoints = 64;
  int changed = 0;
  for (int step = 0; step < kPoints; ++step) {
    // The half step samples the middle of each of the 64 parts, from 1/128 to 127/128 of the way.
    // A point off the stage is clamped to the nearest edge pixel.
    const float t = (static_cast<float>(step) + 0.5F) / kPoints;
    const int x =
        std::clamp(static_cast<int>((from.x + (to.x - from.x) * t) * kWidth / kStageWidth), 0, kWidth - 1);
    const int y =
        std::clamp(static_cast<int>((from.y + (to.y - from.y) * t) * kHeight / kStageHeight), 0, kHeight - 1);
    const std::size_t i = static_cast<std::size_t>(y) * kWidth + x;
    if (differs(a[i], b[i])) ++changed;
  }
  return static_cast<double>(changed) / kPoints;
}

// The clip's own sprites are those that a scene drawn with it hidden lacks. They are painted in their own
// colours, at full strength, so that only what covers them can hide them.
std::optional<double> Looks::visibleShare(Clip& clip) {
  Scene shown;
  stage_.draw(shown);
  const bool wasVisible = clip.isVisible();
  clip.setVisible(false);
  Scene without;
  stage_.draw(without);
  clip.setVisible(wasVisible);
  Scene alone;
  auto next = without.begin();
  for (Sprite& sprite : shown) {
    // Both scenes list the common sprites in the same order, so one pass parts them: A B C against
    // A C leaves B as the clip's own.
    if (next != without.end() && *next == sprite) {
      ++next;
      continue;
    }
    sprite.colour = Colour{};
    alone.push_back(sprite);
  }
  const Frame own = painter_.paint(alone, kWidth, kHeight);
  const auto drawn = std::ranges::count_if(own, [](std::uint32_t pixel) { return differs(pixel, 0); });
  if (drawn == 0) return std::nullopt;
  // What changes when the clip goes is what could be seen of it: 400 changed pixels out of 1000
  // drawn give 0.4.
  return static_cast<double>(countDiffering(painter_.paint(shown, kWidth, kHeight),
                                            painter_.paint(without, kWidth, kHeight))) /
         static_cast<double>(drawn);
}

Point onStage(const Clip& clip, Point point) { return stageTransform(&clip).apply(point); }

}  // namespace beltsim
