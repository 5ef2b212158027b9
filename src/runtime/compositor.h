#pragma once

#include <cstddef>
#include <cstdint>
#include <span>

#include "runtime/sprite.h"

namespace beltsim {

// A view of pixels, each 0xAARRGGBB with premultiplied colours.
struct Pixels {
  std::uint32_t* first = nullptr;
  int width = 0;
  int height = 0;
  std::ptrdiff_t stride = 0;  // from one row to the next, in pixels

  std::uint32_t* row(int y) const { return first + y * stride; }
};

// A sprite with the pixels of its picture.
struct Layer {
  // Pixels are blended with their neighbours, so there must be this many each way.
  static constexpr int kLeastSize = 2;

  Sprite sprite;
  Pixels pixels;
};

// Whether this processor has the wide registers that composite() is written for. It works without them too.
bool canCompositeFast();

// Paints layers on the processor, with the stage stretched over the whole canvas. Only the rows from `top` up
// to `bottom` are touched, so several threads can share a canvas.
void composite(std::span<const Layer> layers, const Pixels& canvas, int top, int bottom);

// Makes each pixel of `cells` the average of a square of `cellPixels` x `cellPixels` pixels of `picture`: the
// one at (firstColumn, firstRow) in squares, and so on. A square cut by the picture's edge averages what it
// holds. The colours must be opaque or premultiplied.
void shrink(const Pixels& picture, int cellPixels, int firstColumn, int firstRow, const Pixels& cells);

}  // namespace beltsim
