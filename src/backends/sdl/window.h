#pragma once

#include <SDL.h>

#include "backends/sdl/subsystem.h"
#include "backends/sdl/viewport.h"
#include "runtime/owned.h"

namespace beltsim {

// Where the window opens on a display whose usable area (less the desktop's panels) is `usable`: the stage's
// shape at 1280 x 720 points, or as much smaller as it takes to fit, in the middle.
SDL_Rect openingBounds(const SDL_Rect& usable);

// The program's window and the renderer that draws in it.
class Window {
 public:
  // Throws std::runtime_error when there is no display to show it on.
  Window();

  SDL_Renderer& renderer() const { return *renderer_; }
  Viewport viewport() const;
  // In the points that the mouse is given in; on a high-DPI display a point is several pixels.
  SDL_Point size() const;
  bool isShowing() const;

 private:
  Subsystem video_;
  Owned<SDL_Window, SDL_DestroyWindow> window_;
  Owned<SDL_Renderer, SDL_DestroyRenderer> renderer_;
};

}  // namespace beltsim
