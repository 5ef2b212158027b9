/*
 * Turns a line of text into calls on the simulated program and gives back the events recorded
 * meanwhile, followed by a closing line. Presses and releases go to the stage at a point that is
 * either given or found on a named clip, and leave the clock alone. Waiting moves the virtual
 * clock from one due moment to the next rather than in one jump. Helpers report bad input by
 * throwing, and answer() makes that the closing line.
 */
#include "replay/replay.h"

#include <algorithm>
#include <cmath>
#include <stdexcept>

#include "replay/reach.h"
#include "replay/shot.h"
#include "runtime/clip_path.h"
#include "runtime/hit_test.h"
#include "runtime/text.h"

namespace beltsim {
namespace {

using Milliseconds = std::chrono::duration<double, std::milli>;
constexpr Milliseconds kLongestWait = std::chrono::hours(48);

double toNumber(std::string_view word) {
  const auto number = parseNumber<double>(word);
  if (!number || !std::isfinite(*number)) throw std::runtime_error("not a number: " + std::string(word));
  return *number;
}

Time toSpan(std::string_view word) {
  const Milliseconds span(toNumber(word));
  // Tested before rounding, since a finite number such as 1e300 would not fit the integer count
  // behind Time.
  if (span < Time::zero() || span > kLongestWait) {
    throw std::runtime_error("cannot wait " + std::string(word));
  }
  return std::chrono::round<Time>(span);
}

float toCoordinate(std::string_view word) {
  constexpr double kFarOffStage = 1e6;
  // Clamped while still a double, because converting a value beyond the range of float is
  // undefined.
  return static_cast<float>(std::clamp(toNumber(word), -kFarOffStage, kFarOffStage));
}

}  // namespace

Replay::Replay(const Library& library)
    : simulator_(library, {clock_, recorder_, http_, recorder_}, {"https://probe.invalid/", "replay"}) {}

std::string Replay::answer(std::string_view line) {
  std::string closing;
  try {
    closing = run(line);
  } catch (const std::exception& error) {
    closing = std::string("error ") + error.what();
  }
  std::string text;
  // Events come first even when the command threw, so what it did before the error still shows.
  for (const std::string& event : recorder_.takeEvents()) text.append(event).append("\n");
  return text.append(closing).append("\n");
}

std::string Replay::run(std::string_view line) {
  const Words words = split(line, " \t\r");
  const auto is = [&](std::string_view command, std::size_t arguments) {
    return words.size() == arguments + 1 && words[0] == command;
  };
  if (is("label", 1)) return "ok " + std::string(clip(words[1]).currentLabel());
  if (is("controls", 0)) return listControls() + "ok";
  if (is("tap", 1) || is("tap", 2)) {
    tap(target(words));
  } else if (is("press", 1) || is("press", 2)) {
    press(target(words));
  } else if (is("release", 1) || is("release", 2)) {
    release(target(words));
  } else if (is("wait", 1)) {
    wait(toSpan(words[1]));
  } else if (words.size() > 1 && words[0] == "shot") {
    // The words are views into one line, so this range runs from the second word to the last and
    // keeps the blanks between them: a name with two spaces in it arrives with both.
    writeShot(stage(), std::string(words[1].begin(), words.back().end()));
  } else {
    throw std::runtime_error("not a command");
  }
  return "ok";
}

Point Replay::target(const Words& words) {
  return words.size() == 2 ? pointOn(words[1]) : Point{toCoordinate(words[1]), toCoordinate(words[2])};
}

void Replay::tap(Point point) {
  press(point);
  release(point);
}

void Replay::wait(Time span) {
  const Time end = clock_.now() + span;
  // The body runs once even for a span of zero, so work that is already due still gets done.
  do {
    // Steps to the nearest of the wait's end, the next stage work and the next sound end. From 0
    // with a span of 100, a sound end at 30 and stage work at 50, the clock goes to 30, 50 and
    // 100.
    clock_.set(std::min({end, stage().nextDue(), recorder_.nextEnd().value_or(end)}));
    stage().deliverNotices();
    recorder_.setInFrame(true);
    stage().runDue();
    recorder_.setInFrame(false);
  } while (clock_.now() < end);
}

Clip& Replay::clip(std::string_view path) {
  Clip* found = findClip(stage().top(), path, Search::kVisible);
  if (found == nullptr) throw std::runtime_error("no visible clip " + std::string(path));
  return *found;
}

Point Replay::pointOn(std::string_view path) {
  const auto point = findTouchPoint(clip(path));
  if (!point) throw std::runtime_error("no finger can reach " + std::string(path));
  return *point;
}

std::string Replay::listControls() {
  std::string lines;
  for (const Clip* control : reachableControls(stage().top())) {
    const Rect bounds = tapBounds(*control).intersected(kStageRect);
    lines += "control " + pathOf(*control);
    for (const float value : {bounds.x, bounds.y, bounds.width, bounds.height}) {
      lines += " " + std::to_string(std::lround(value));
    }
    lines += "\n";
  }
  return lines;
}

}  // namespace beltsim
