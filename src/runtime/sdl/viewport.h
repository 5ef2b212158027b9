#pragma once

#include <SDL.h>

#include "runtime/geometry.h"

namespace beltsim {

// Where the stage lies in a window: as large as fits, centred, on whole pixels.
class Viewport {
 public:
  Viewport(int windowWidth, int windowHeight);

  const SDL_Rect& pixels() const { return pixels_; }
  // Pixels to the stage unit.
  float scale() const { return static_cast<float>(pixels_.w) / kStageWidth; }
  Matrix stageToPixels() const;
  // The stage point at a place in the window, given in fractions of the window's width and height.
  Point stagePoint(Point fraction) const;

 private:
  SDL_Point window_;
  SDL_Rect pixels_;
};

}  // namespace beltsim
