#pragma once

#include <SDL.h>

#include "backends/sdl/crew.h"
#include "backends/sdl/viewport.h"
#include "runtime/compositor.h"

namespace beltsim {

// Fills the bars that a window of another shape leaves beside the stage, so that they carry on the stage's
// backdrop instead of standing black: each shows the strip of the stage along it, mirrored about the seam,
// blurred and dimmed.
//
// The blur is a small copy of the stage, a pixel to each square cell of it, stretched smoothly over the bar.
// The painters make that copy, each in its own way, and keep only the cells along the bars up to date.
class Surround {
 public:
  explicit Surround(const Viewport& viewport);

  // The side of a cell, in pixels of the stage: a power of two, so that halving again and again comes to it.
  int cellPixels() const { return cellPixels_; }
  int halvings() const { return halvings_; }
  // The small copy's size.
  SDL_Point copySize() const;
  // The cells of the small copy that a bar shows.
  SDL_Rect cellsFor(const Bar& bar) const;

  // Draws every bar from the small copy, with the renderer.
  void draw(SDL_Renderer& renderer, SDL_Texture& copy) const;
  // Paints every bar from the small copy into the window's pixels, on the processor's cores: the same
  // picture.
  void paint(const Pixels& copy, const Pixels& window, Crew& crew) const;

 private:
  Viewport viewport_;
  int halvings_;
  int cellPixels_;
};

}  // namespace beltsim
