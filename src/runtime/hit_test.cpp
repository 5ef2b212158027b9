/*
 * Finds the clip under a tap and the box that its tap areas cover, by walking the clip tree. A hit
 * test carries the point down through inverse transforms, while the bounds carry areas up to the
 * stage through products of transforms. Both count only areas whose frames include the clip's
 * current one.
 */
#include "runtime/hit_test.h"

#include <ranges>

namespace beltsim {
Matrix stageTransform(const Clip* clip) {
  return clip == nullptr ? Matrix() : stageTransform(clip->parent()) * clip->transform();
}

namespace {

Rect tapBounds(const Clip& clip, const Matrix& toStage) {
  Rect bounds;
  if (!clip.isVisible()) return bounds;
  for (const HitArea& area : clip.symbol().hitAreas) {
    if (area.frames.contains(clip.currentFrame())) bounds = bounds.united(toStage.apply(area.bounds));
  }
  for (const auto& child : clip.children()) {
    bounds = bounds.united(tapBounds(*child, toStage * child->transform()));
  }
  return bounds;
}

// Of overlapping areas the last in the list wins.
const HitArea* topAreaAt(const Clip& clip, Point local) {
  const HitArea* top = nullptr;
  for (const HitArea& area : clip.symbol().hitAreas) {
    if (area.frames.contains(clip.currentFrame()) && area.contains(local)) top = &area;
  }
  return top;
}

Clip* hitTest(Clip& clip, Point point, int& visited) {
  ++visited;
  // A hidden clip takes its whole subtree out of the test.
  if (!clip.isVisible() || clip.symbol().picture != nullptr) return nullptr;
  const auto toLocal = clip.transform().inverse();
  if (!toLocal) return nullptr;
  const Point local = toLocal->apply(point);
  const HitArea* area = topAreaAt(clip, local);
  for (const auto& child : clip.children() | std::views::reverse) {
    // Children are tried from last to first, so this stop relies on their rising depth. With an
    // area at depth 5, children at 7 and 5 go before it, and one at 4 is never tried.
    if (area != nullptr && child->depth() < area->depth) break;
    // A tap effect lives on top of everything for a moment, and a flood of taps leaves thousands of them.
    if (!child->mayTakeTaps()) continue;
    if (Clip* hit = hitTest(*child, local, visited)) return hit;
  }
  return area != nullptr ? &clip : nullptr;
}

}  // namespace

Clip* hitTest(Clip& clip, Point point) {
  int visited = 0;
  return hitTest(clip, point, visited);
}

Clip* hitTest(Clip& clip, Point point, HitTestCount& count) { return hitTest(clip, point, count.visited); }

Clip* controlOf(Clip* clip) {
  while (clip != nullptr && !clip->isControl()) clip = clip->parent();
  return clip;
}

// The matrix passed on already includes the clip's own transform; the recursion multiplies in only
// those of its children.
Rect tapBounds(const Clip& clip) { return tapBounds(clip, stageTransform(&clip)); }

}  // namespace beltsim
