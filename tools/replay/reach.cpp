/*
 * Looks for stage points where the hit test, run from the top clip, answers with a wanted clip, by
 * trying sample points inside that clip's tap bounds. The same search drives the walk that lists
 * controls, so a control is listed only if a point was found for it.
 */
#include "replay/reach.h"

#include "runtime/hit_test.h"
#include "runtime/stage.h"

namespace beltsim {
namespace {

// A sliver that falls between these points is too thin for a finger anyway.
constexpr int kGridLines = 16;

template <typename Accepts>
std::optional<Point> findPoint(const Clip& clip, const Accepts& accepts) {
  const Rect bounds = tapBounds(clip).intersected(kStageRect);
  if (bounds.empty()) return std::nullopt;
  const auto works = [&](Point point) { return accepts(hitTest(clip.stage().top(), point)); };
  if (works(bounds.centre())) return bounds.centre();
  const auto along = [](int line) { return (static_cast<float>(line) + 0.5F) / kGridLines; };
  for (int row = 0; row < kGridLines; ++row) {
    for (int column = 0; column < kGridLines; ++column) {
      const Point point{bounds.x + bounds.width * along(column), bounds.y + bounds.height * along(row)};
      if (works(point)) return point;
    }
  }
  return std::nullopt;
}

std::optional<Point> findControlPoint(const Clip& clip) {
  if (!clip.isControl()) return std::nullopt;
  return findPoint(clip, [&](Clip* hit) { return controlOf(hit) == &clip; });
}

void collectControls(const Clip& clip, std::vector<const Clip*>& controls) {
  // Cuts off the whole branch: clips below an invisible one are not tried.
  if (!clip.isVisible()) return;
  if (findControlPoint(clip)) controls.push_back(&clip);
  for (const auto& child : clip.children()) collectControls(*child, controls);
}

}  // namespace

std::optional<Point> findTouchPoint(const Clip& clip) {
  if (const auto point = findControlPoint(clip)) return point;
  // The hit may be a descendant, so climb its parents until the clip or null is met.
  return findPoint(clip, [&](const Clip* hit) {
    while (hit != nullptr && hit != &clip) hit = hit->parent();
    return hit != nullptr;
  });
}

std::vector<const Clip*> reachableControls(const Clip& top) {
  std::vector<const Clip*> controls;
  collectControls(top, controls);
  return controls;
}

}  // namespace beltsim
