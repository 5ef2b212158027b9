/*
 * Answers questions about a clip's description as the reader has filled it: in which frames
 * something is present, which span or cue bears a name, and what pose a motion has at an age. The
 * lookups walk a vector in order, take the first match and change nothing.
 */
#include "runtime/symbol.h"

#include <algorithm>
#include <cmath>
#include <stdexcept>
#include <string>

namespace beltsim {

bool FrameSet::contains(int frame) const {
  return ranges.empty() ||
         std::ranges::any_of(ranges, [frame](const FrameRange& range) { return range.contains(frame); });
}

bool FrameSet::beginsAt(int frame) const {
  // With no range this is false for every frame, though contains() is then true for every frame.
  return std::ranges::find(ranges, frame, &FrameRange::first) != ranges.end();
}

Pose Motion::at(std::int64_t age) const {
  const std::int64_t length = stops.back().frame;
  // Returning early for a length of 0 also keeps the remainder below from dividing by zero. With a
  // last stop at frame 10 and 2 rounds, age 19 samples frame 9, and from age 20 on the last pose
  // stays.
  if (length == 0 || (rounds && age >= *rounds * length)) return stops.back().pose;
  return sample(stops, static_cast<int>(age % length));
}

bool HitArea::contains(Point point) const {
  if (!isRound) return bounds.contains(point);
  const Point centre = bounds.centre();
  return std::hypot(point.x - centre.x, point.y - centre.y) <= bounds.width / 2;
}

const Span* Symbol::spanAt(int frame) const {
  const auto found = std::ranges::find_if(spans, [frame](const Span& s) { return s.frames.contains(frame); });
  return found == spans.end() ? nullptr : &*found;
}

bool Symbol::hasLabel(std::string_view label) const {
  return std::ranges::find(spans, label, &Span::label) != spans.end();
}

const Span& Symbol::labelled(std::string_view label) const {
  const auto found = std::ranges::find(spans, label, &Span::label);
  if (found == spans.end()) throw std::runtime_error(name + " has no label " + std::string(label));
  return *found;
}

const Cue& Symbol::cued(std::string_view cue) const {
  const auto found = std::ranges::find(cues, cue, &Cue::name);
  if (found == cues.end()) throw std::runtime_error(name + " has no cue " + std::string(cue));
  return *found;
}

std::string Symbol::placeOfLine(int number) const {
  return sheet.empty() ? "" : std::string(sheet) + ":" + std::to_string(number);
}

}  // namespace beltsim
