/*
 * Turns the lines of the clip sheets into symbols. readSymbols() has a SheetExpander hand over
 * each line as words, Line takes those words from the front, and SymbolReader chooses the
 * statement by the first one and adds what it says to the newest symbol or placement. The order of
 * lines therefore matters: a label must be read before a frame can refer to it, and a clip's spans
 * before its keys and cues, which are checked against its length.
 */
#include "runtime/symbol_reader.h"

#include <algorithm>
#include <stdexcept>
#include <utility>

#include "runtime/sheet_expander.h"
#include "runtime/text.h"

namespace beltsim {
namespace {

constexpr std::pair<std::string_view, Easing> kEasings[] = {
    {"linear", Easing::kLinear}, {"in", Easing::kIn},           {"out", Easing::kOut},
    {"inOut", Easing::kInOut},   {"outBack", Easing::kOutBack}, {"hold", Easing::kHold},
};

[[noreturn]] void refuse(std::string_view what, std::string_view word) {
  throw std::runtime_error(std::string(what).append(" '").append(word).append("'"));
}

template <typename Number>
Number toNumber(std::string_view word) {
  // A definition mirrors its argument by writing a minus before it, whatever the argument's sign.
  const auto number = parseNumber<Number>(word.starts_with("--") ? word.substr(2) : word);
  // The whole word has to be a number that fits the type, so "12px" is refused, not read as 12.
  if (!number) refuse("expected a number, not", word);
  return *number;
}

// The words of one line, taken from the front.
class Line {
 public:
  explicit Line(SheetExpander::Words words) : words_(words) {}

  bool atEnd() const { return words_.empty(); }

  std::string_view word() {
    if (atEnd()) throw std::runtime_error("the line ends too early");
    // exchange() moves words_ one on and gives back the old span, whose front is the word wanted.
    return std::exchange(words_, words_.subspan(1)).front();
  }

  // Takes the next word if it is this one.
  bool take(std::string_view keyword) {
    // A word that does not match stays in the line, so callers can try one keyword after another.
    if (atEnd() || words_.front() != keyword) return false;
    word();
    return true;
  }

  float number() { return toNumber<float>(word()); }
  int integer() { return toNumber<int>(word()); }
  // Braces evaluate from left to right, so x is read before y. Arguments in parentheses would
  // leave that order open.
  Point point() { return {number(), number()}; }

 private:
  SheetExpander::Words words_;
};

void setTint(Colour& colour, std::string_view hex) {
  const auto rgb = parseNumber<unsigned>(hex, 16);
  // The length is checked as well, since a shorter text such as "FFF" also parses as a hexadecimal
  // number.
  if (!rgb || hex.size() != 6) refuse("expected RRGGBB, not", hex);
  const auto channel = [&](unsigned shift) { return static_cast<float>((*rgb >> shift) & 0xFFU) / 255; };
  // FF8000 gives red 1, green 128/255 and blue 0. Alpha is carried over, so `alpha` and `tint` may
  // stand in either order.
  colour = {channel(16), channel(8), channel(0), colour.alpha};
}

// Takes one property of a pose, if that is what comes next.
bool takeProperty(Line& line, Pose& pose) {
  if (line.take("at")) {
    pose.position = line.point();
  } else if (line.take("x")) {
    pose.position.x = line.number();
  } else if (line.take("y")) {
    pose.position.y = line.number();
  } else if (line.take("scale")) {
    pose.scaleX = pose.scaleY = line.number();
  } else if (line.take("scaleX")) {
    pose.scaleX = line.number();
  } else if (line.take("scaleY")) {
    pose.scaleY = line.number();
  } else if (line.take("rotate")) {
    pose.degrees = line.number();
  } else if (line.take("alpha")) {
    pose.colour.alpha = std::clamp(line.number(), 0.0F, 1.0F);
  } else if (line.take("tint")) {
    setTint(pose.colour, line.word());
  } else {
    return false;
  }
  return true;
}

// Appends a keyframe that differs from `pose` as the line says.
void readKeyframe(Line& line, int frame, Pose pose, std::vector<Keyframe>& keys) {
  // Frames must rise strictly: a second key at the same frame is refused, while 0 is allowed as
  // the first.
  if (frame < 0 || (!keys.empty() && frame <= keys.back().frame)) {
    refuse("keyframes out of order at frame", std::to_string(frame));
  }
  while (takeProperty(line, pose)) {
  }
  // take() removes a word only when it matches, and the search stops there, so at most one easing
  // is used up. It has to follow the properties, because the loop above ends at the first word
  // that is not one.
  const auto* named = std::ranges::find_if(kEasings, [&](const auto& e) { return line.take(e.first); });
  keys.push_back({frame, pose, named == std::end(kEasings) ? Easing::kLinear : named->second});
}

FrameRange toRange(std::string_view word) {
  // "12-20" gives 12 to 20. Without a dash, substr() takes the whole word, and "7" gives 7 to 7.
  const auto dash = word.find('-');
  const int first = toNumber<int>(word.substr(0, dash));
  const int last = dash == std::string_view::npos ? first : toNumber<int>(word.substr(dash + 1));
  if (last < first) refuse("frames run backwards in", word);
  return {first, last};
}

// The word must not be empty, as front() of an empty view is undefined. split() yields no empty
// pieces.
bool startsWithDigit(std::string_view word) { return word.front() >= '0' && word.front() <= '9'; }

// Builds symbols line by line. A line adds to the last symbol begun, or to that symbol's last placement.
class SymbolReader {
 public:
  // `sheet` outlives the symbols, which keep it as their place.
  void read(Line line, std::string_view sheet, int number) {
    // Set before the statement is read, because readClip() and readPlacement() store them as the
    // place of what they make.
    sheet_ = sheet;
    number_ = number;
    readStatement(line);
    // Each statement takes the words it knows, so a misspelt option is left over and ends up here.
    if (!line.atEnd()) refuse("unexpected", line.word());
  }

  // Moves the symbols out, so it can be called only on a reader that is being given up.
  std::vector<Symbol> finish() && { return std::move(symbols_); }

 private:
  void readStatement(Line& line) {
    const std::string_view keyword = line.word();
    if (keyword == "clip") return readClip(line);
    if (keyword == "label") return readSpan(line.word(), line);
    if (keyword == "frames") return readSpan("", line);
    if (keyword == "put") return readPlacement(line);
    if (keyword == "key") return readKey(line);
    if (keyword == "once") return readMotion(1, line);
    // The count is taken from the line before readMotion() starts on the stops.
    if (keyword == "repeat") return readMotion(line.integer(), line);
    if (keyword == "forever") return readMotion(std::nullopt, line);
    if (keyword == "hit") return readHitArea(line);
    if (keyword == "cue") return readCue(line);
    refuse("unknown statement", keyword);
  }

  void readClip(Line& line) {
    Symbol& begun = symbols_.emplace_back();
    begun.name = line.word();
    begun.sheet = sheet_;
    begun.line = number_;
    if (line.take("is")) symbol().className = line.word();
  }

  void readSpan(std::string_view label, Line& line) {
    std::vector<Span>& spans = symbol().spans;
    const std::string_view range = line.word();
    const FrameRange frames = toRange(range);
    // The first span begins at 1 and each later one right after its predecessor: after 1-10 comes
    // 11. So the spans cover the timeline without holes, and frameCount() can rely on the last one
    // alone.
    if (frames.first != (spans.empty() ? 1 : spans.back().frames.last + 1)) {
      refuse("a gap or an overlap before frames", range);
    }
    // Spans without a label may occur any number of times.
    if (!label.empty() && symbol().hasLabel(label)) {
      refuse("a second label", label);
    }
    // `next` is left empty here, which makes the clip stop at the end of the span unless `loop` or
    // `then` follows.
    spans.push_back({std::string(label), frames});
    if (line.take("loop")) {
      spans.back().next = frames.first;
    } else if (line.take("then")) {
      // The span is already in the list, so `then` can name its own label or an earlier one. A
      // later span can be given only by its frame number.
      spans.back().next = toFrame(line.word());
    }
  }

  void readPlacement(Line& line) {
    Placement& placed = symbol().placements.emplace_back();
    placed.symbolName = line.word();
    placed.line = number_;
    Pose pose;
    // Pose properties and options may be mixed in any order. The loop ends at the first word that
    // is neither, which read() then refuses.
    while (takeProperty(line, pose) || takeOption(line, placed)) {
    }
    // This key at frame 0 is what lets readKey() call keys.back() without a check. It lies before
    // the timeline, which starts at 1.
    placed.keys.push_back({0, pose});
  }

  bool takeOption(Line& line, Placement& placed) {
    if (line.take("as")) {
      placed.instanceName = line.word();
    } else if (line.take("in")) {
      placed.frames = toFrameSet(line.word());
    } else if (line.take("pivot")) {
      placed.pivot = line.point();
    } else if (line.take("glide")) {
      placed.glideFrames = line.integer();
    } else if (line.take("sinks-with")) {
      placed.sinksWith = line.word();
    } else if (line.take("add")) {
      placed.isLight = true;
    } else if (line.take("hidden")) {
      placed.isHidden = true;
    } else if (line.take("anew")) {
      placed.isAnew = true;
    } else if (line.take("waits")) {
      placed.waits = true;
    } else if (line.take("lifted")) {
      placed.isLifted = true;
    } else if (line.take("covers")) {
      placed.covers = true;
    } else {
      return false;
    }
    return true;
  }

  void readKey(Line& line) {
    std::vector<Keyframe>& keys = placement().keys;
    // A copy, not a reference: readKeyframe() appends to `keys`, which may move its elements, and
    // the previous frame is needed again afterwards.
    const Keyframe previous = keys.back();
    const int frame = toFrame(line.word());
    if (frame > symbol().frameCount()) refuse("a key past the end, at frame", std::to_string(frame));
    // The new key starts from the previous pose, so the line names only what changes.
    readKeyframe(line, frame, previous.pose, keys);
    // A key in another span than the one before gets kHold, even if the line names an easing.
    // Frame 0 lies in no span, so in a clip with spans this always applies to the first key after
    // the `put`. In a clip without spans both lookups give null and the easing stays.
    if (symbol().spanAt(previous.frame) != symbol().spanAt(frame)) keys.back().easing = Easing::kHold;
  }

  void readMotion(std::optional<int> rounds, Line& line) {
    Motion& motion = placement().motions.emplace_back();
    motion.rounds = rounds;
    // At least one stop is read, as Motion::at() needs. Each starts from a default pose, not from
    // the stop before, so a property left out goes back to its default.
    do {
      readKeyframe(line, line.integer(), Pose(), motion.stops);
    } while (line.take("|"));
  }

  void readHitArea(Line& line) {
    HitArea& area = symbol().hitAreas.emplace_back();
    // After three `put` lines the depth is 3: the area lies over placements 0 to 2 and under those
    // that follow.
    area.depth = static_cast<int>(symbol().placements.size());
    area.isRound = line.take("circle");
    const Point at = line.point();
    const float size = line.number();
    // For a circle the point is the centre and the size the radius: 100 80 20 becomes a box at 80,
    // 60 that is 40 wide, and HitArea::contains() halves the width again. For a rectangle the
    // point is the corner, and the height is read as one more number.
    area.bounds = area.isRound ? Rect{at.x - size, at.y - size, 2 * size, 2 * size}
                               : Rect{at.x, at.y, size, line.number()};
    if (line.take("in")) area.frames = toFrameSet(line.word());
  }

  void readCue(Line& line) {
    Cue cue{.name = std::string(line.word()), .frames = {}};
    if (std::ranges::find(symbol().cues, cue.name, &Cue::name) != symbol().cues.end()) {
      refuse("a second cue", cue.name);
    }
    for (const std::string_view word : split(line.word(), ",")) {
      const int frame = toFrame(word);
      // toFrame() does not check its result against the timeline, so a number or an offset too
      // large has to be caught here.
      if (frame < 1 || frame > symbol().frameCount()) refuse("a cue outside the timeline, at", word);
      cue.frames.push_back(frame);
    }
    symbol().cues.push_back(std::move(cue));
  }

  int toFrame(std::string_view word) {
    if (startsWithDigit(word)) return toNumber<int>(word);
    // With "open" at 11-20, "open" gives 11, "open+3" gives 14 and "open.end" gives 20. An offset
    // is not held within the span.
    const auto end = std::min(word.find_first_of("+."), word.size());
    const FrameRange frames = symbol().labelled(word.substr(0, end)).frames;
    const std::string_view suffix = word.substr(end);
    if (suffix == ".end") return frames.last;
    return frames.first + (suffix.empty() ? 0 : toNumber<int>(suffix.substr(1)));
  }

  FrameSet toFrameSet(std::string_view list) {
    FrameSet set;
    for (const std::string_view word : split(list, ",")) {
      // Numbers and labels may be mixed, as in "open,25-30". A label stands for its whole span and
      // takes no suffix here.
      set.ranges.push_back(startsWithDigit(word) ? toRange(word) : symbol().labelled(word).frames);
    }
    return set;
  }

  Symbol& symbol() {
    // Refuses any statement that needs a clip before the first `clip` line.
    if (symbols_.empty()) throw std::runtime_error("no clip has begun");
    return symbols_.back();
  }

  Placement& placement() {
    if (symbol().placements.empty()) throw std::runtime_error("no put comes before this line");
    return symbol().placements.back();
  }

  std::vector<Symbol> symbols_;
  std::string_view sheet_;
  int number_ = 0;
};

bool isCommon(const ClipSheet& sheet) {
  // Without a slash rfind() gives npos, and adding 1 wraps it to 0, so the whole name is kept.
  const std::string_view file = sheet.name.substr(sheet.name.rfind('/') + 1);
  return file.substr(0, file.find('.')) == "common";
}

}  // namespace

std::vector<Symbol> readSymbols(std::span<const ClipSheet> sheets) {
  SymbolReader reader;
  const auto readerOf = [&reader](const ClipSheet& sheet) {
    return [&reader, &sheet](SheetExpander::Words words, int number) {
      reader.read(Line(words), sheet.name, number);
    };
  };
  SheetExpander common;
  // Common sheets are read first, wherever they stand in the list, so their symbols also come
  // first in the result.
  for (const ClipSheet& sheet : sheets) {
    if (isCommon(sheet)) common.expand(sheet, readerOf(sheet));
  }
  for (const ClipSheet& sheet : sheets) {
    // Each other sheet is expanded by its own copy of the common expander, so what it defines does
    // not reach the next sheet.
    if (!isCommon(sheet)) SheetExpander(common).expand(sheet, readerOf(sheet));
  }
  return std::move(reader).finish();
}

}  // namespace beltsim
