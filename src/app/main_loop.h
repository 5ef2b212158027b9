#pragma once

#include <SDL.h>

#include "backends/sdl/painter.h"
#include "backends/sdl/window.h"
#include "runtime/clock.h"
#include "runtime/stage.h"

namespace beltsim {

// Runs a stage in a window. It sleeps until there is an event or something is due, and paints only when
// the picture would differ.
class MainLoop {
 public:
  // A test may make the decoding of pictures fail.
  MainLoop(Stage& stage, Window& window, const Clock& clock, DecoderTools decoding = {});

  // Sleeps, at the latest until `wakeBy`, then handles what has happened and paints. Returns false
  // once the program has been asked to end.
  bool turn(Time wakeBy = Time::max());

  std::int64_t paintCount() const { return paintCount_; }

 private:
  void handle(const SDL_Event& event);
  void paintIfChanged();
  void sleepUntil(Time due) const;

  Stage& stage_;
  Window& window_;
  const Clock& clock_;
  Painter painter_;
  Scene scene_;
  Scene painted_;
  std::vector<const Picture*> coming_;
  bool needsPaint_ = true;
  std::int64_t paintCount_ = 0;
};

}  // namespace beltsim
