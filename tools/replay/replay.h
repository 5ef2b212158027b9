#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "backends/virtual/scripted_http.h"
#include "backends/virtual/virtual_clock.h"
#include "replay/recorder.h"
#include "shell/simulator.h"

namespace beltsim {

// The real program on the virtual back end, from its start screen. Time passes only in wait().
class Replay {
 public:
  explicit Replay(const Library& library);

  // Carries out one line of the text protocol (docs/replay.md) and gives its whole answer.
  std::string answer(std::string_view line);

  void press(Point point) { stage().press(point); }
  void release(Point point) { stage().release(point); }
  void tap(Point point);
  void wait(Time span);

  // The visible clip at a path, and a point at which a finger reaches it. Both throw when there is none.
  Clip& clip(std::string_view path);
  Point pointOn(std::string_view path);

  Stage& stage() { return simulator_.stage(); }
  Recorder& recorder() { return recorder_; }
  ScriptedHttp& http() { return http_; }

 private:
  using Words = std::vector<std::string_view>;

  std::string run(std::string_view line);
  Point target(const Words& words);
  std::string listControls();

  VirtualClock clock_;
  Recorder recorder_{clock_};
  ScriptedHttp http_;
  Simulator simulator_;
};

}  // namespace beltsim
