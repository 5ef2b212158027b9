#pragma once

#include <SDL.h>

#include <optional>

#include "backends/sdl/viewport.h"
#include "runtime/pointer_router.h"

namespace beltsim {

// A finger, or the mouse's left button, going down or up.
struct Touch {
  bool isPress = false;
  Point point;  // on the stage
  FingerId finger = 0;

  // Empty for any other event; for the echo by which a touch also shows as a click, or a click as a touch;
  // and for a press beside the stage. `windowSize` is in the mouse's points.
  static std::optional<Touch> from(const SDL_Event& event, SDL_Point windowSize, const Viewport& viewport);
};

}  // namespace beltsim
