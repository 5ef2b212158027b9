#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "runtime/assets.h"
#include "runtime/pose.h"

// The library's description of a clip, as read from the tables of docs/clips.md. Frames count from 1.

namespace beltsim {

struct Symbol;

struct FrameRange {
  int first = 1;
  int last = 1;

  bool contains(int frame) const { return frame >= first && frame <= last; }
};

// The frames in which something is present. With no range it is present in all.
struct FrameSet {
  std::vector<FrameRange> ranges;

  bool contains(int frame) const;
  bool beginsAt(int frame) const;
};

// A stretch of the timeline, with or without a label.
struct Span {
  std::string label;
  FrameRange frames;
  std::optional<int> next;  // the frame after its last; without one the clip stops there
};

// A flourish that runs on a child's own age.
struct Motion {
  std::vector<Keyframe> stops;
  std::optional<int> rounds;  // without a count it never ends

  Pose at(std::int64_t age) const;
};

// A named moment of the timeline, at which code acts: "the doors are open". It marks frames and, unlike a
// label, is not a state that the clip shows.
struct Cue {
  std::string name;
  std::vector<int> frames;
};

// A child that the timeline makes.
struct Placement {
  std::string symbolName;
  const Symbol* symbol = nullptr;  // null when the library lacks it
  std::string instanceName;
  FrameSet frames;
  std::vector<Keyframe> keys;  // never empty: the placed pose is the key at frame 0
  std::vector<Motion> motions;
  Point pivot;
  int glideFrames = 0;
  std::string sinksWith;
  bool isLight = false;
  bool isHidden = false;
  bool isAnew = false;
  bool waits = false;  // its motions run only when replayed, not when it is made
  // Words that no art may cover: painted in front of all that the tree places after them, until a clip that
  // `covers` them, such as the bars and the pop-ups. Taps are untouched, so they are for what takes none.
  bool isLifted = false;
  bool covers = false;
  int line = 0;  // of its `put`, in its clip's sheet
};

// A place that takes taps.
struct HitArea {
  Rect bounds;
  bool isRound = false;
  FrameSet frames;
  int depth = 0;  // it lies under the placements from this index on

  bool contains(Point point) const;
};

// A clip or a picture of the library, of which any number of instances can be made.
struct Symbol {
  std::string name;
  std::string className;   // empty unless the table asks for a class
  std::string_view sheet;  // where its table lies, with the line of its `clip`; empty for a picture
  int line = 0;
  const Picture* picture = nullptr;
  std::vector<Span> spans;  // empty for a single frame
  std::vector<Placement> placements;
  std::vector<HitArea> hitAreas;
  std::vector<Cue> cues;
  // It or a clip that it places, however deep, has a tap area. Without one an instance is decoration, which
  // the hit test passes by unless code has added something that takes taps below it.
  bool takesTaps = false;

  int frameCount() const { return spans.empty() ? 1 : spans.back().frames.last; }
  const Span* spanAt(int frame) const;
  bool hasLabel(std::string_view label) const;
  // Throws std::runtime_error when there is no such label.
  const Span& labelled(std::string_view label) const;
  // Throws std::runtime_error when there is no such cue.
  const Cue& cued(std::string_view cue) const;
  // "sheet:line", for an error about it or about one of its placements; empty for a picture.
  std::string place() const { return placeOfLine(line); }
  std::string placeOf(const Placement& placement) const { return placeOfLine(placement.line); }
  std::string placeOfLine(int number) const;
};

}  // namespace beltsim
