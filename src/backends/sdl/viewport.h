#pragma once

#include <SDL.h>

#include <vector>

#include "runtime/geometry.h"

namespace beltsim {

// A strip of the window that the stage does not reach, beside one of the stage's edges.
struct Bar {
  enum class Side { kLeft, kRight, kTop, kBottom };

  SDL_Rect pixels;
  Side side;

  // Left or right of the stage, as tall as the window.
  bool isUpright() const { return side == Side::kLeft || side == Side::kRight; }
};

// Where the stage lies in a window: as large as fits, centred, on whole pixels.
class Viewport {
 public:
  Viewport(int windowWidth, int windowHeight);

  const SDL_Rect& pixels() const { return pixels_; }
  SDL_Point window() const { return window_; }
  // Pixels to the stage unit.
  float scale() const { return static_cast<float>(pixels_.w) / kStageWidth; }
  Matrix stageToPixels() const;
  // The stage point at a place in the window, given in fractions of the window's width and height.
  Point stagePoint(Point fraction) const;
  // Where the window is wider or taller than the stage: none, or one on each side.
  std::vector<Bar> bars() const;

 private:
  SDL_Point window_;
  SDL_Rect pixels_;
};

}  // namespace beltsim
