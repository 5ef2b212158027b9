#pragma once

#include <string_view>
#include <utility>

#include "app/main_loop.h"
#include "app/steady_clock.h"
#include "backends/curl/curl_client.h"
#include "backends/virtual/silent_audio.h"
#include "program/samples.h"
#include "shell/simulator.h"

namespace beltsim {

// The program as main() puts it together, played with mouse events and timed. It starts on the main screen.
class Game {
 public:
  // Without a device, sounds last as long as they would and are not heard.
  explicit Game(const Library& library, AudioDevice* audio = nullptr);

  // In a hurry the clock jumps over every sleep. All frames are still painted, one hard upon another.
  void hurry(bool isHurried) { isHurried_ = isHurried; }

  // Takes words in turn: a number is milliseconds to wait, anything else the path of a clip to tap.
  void play(std::string_view script);
  // Gives the time until the answer is on the screen.
  Time tap(std::string_view path);
  // Gives how late it ends, which is how long a finger that came down at the end would have gone unnoticed.
  Time wait(Time span);

  // What each frame has cost that was painted since the last call: scripts, scene, painting and presenting.
  Samples takeFrames() { return std::exchange(frames_, {}); }
  Stage& stage() { return simulator_.stage(); }
  Clip& clip(std::string_view path);
  bool shows(std::string_view path);
  Window& window() { return window_; }

 private:
  struct JumpingClock : Clock {
    Time now() const override { return real.now() + jumped; }

    SteadyClock real;
    Time jumped{0};
  };

  struct QuietLog : Log {
    void write(std::string_view /*line*/) override {}
  };

  Time turn();

  Window window_;
  JumpingClock clock_;
  SilentAudio silence_{clock_};
  CurlClient http_{wakeUiThread};
  QuietLog log_;
  Simulator simulator_;
  MainLoop loop_{simulator_.stage(), window_, clock_};
  Samples frames_;
  bool isHurried_ = true;
};

}  // namespace beltsim
