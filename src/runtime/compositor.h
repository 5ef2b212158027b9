#pragma once

#include <cstddef>
#include <cstdint>
#include <span>
#include <vector>

#include "runtime/sprite.h"

namespace beltsim {

// A view of pixels, each 0xAARRGGBB with premultiplied colours.
struct Pixels {
  std::uint32_t* first = nullptr;
  int width = 0;
  int height = 0;
  std::ptrdiff_t stride = 0;  // from one row to the next, in pixels

  std::uint32_t* row(int y) const { return first + y * stride; }
  // A part of the same pixels.
  Pixels within(int x, int y, int partWidth, int partHeight) const {
    return {row(y) + x, partWidth, partHeight, stride};
  }
};

// The columns of a row of pixels from the first that is not wholly clear up to the one after the last. Both
// are 0 in a row that is clear throughout.
struct Columns {
  int first = 0;
  int end = 0;
};

// Where each row of these pixels has something to show.
std::vector<Columns> shownColumns(const Pixels& pixels);

// A sprite with the pixels of its picture.
struct Layer {
  // Pixels are blended with their neighbours, so there must be this many each way.
  static constexpr int kLeastSize = 2;

  Sprite sprite;
  Pixels pixels;
  // For each row of the pixels, if known. Lights and parts are mostly clear, and what is clear is not looked
  // at.
  std::span<const Columns> shown;
};

// Whether this processor has the wide registers that composite() is written for. It works without them too.
bool canCompositeFast();

// Paints layers on the processor, with the stage stretched over the whole canvas. Only the rows from `top` up
// to `bottom` are touched, so several threads can share a canvas.
void composite(std::span<const Layer> layers, const Pixels& canvas, int top, int bottom);

// Factors for colours that run evenly from one side of an area to the other.
struct Fade {
  float atStart = 1;     // at the left or top edge
  float atEnd = 1;       // at the right or bottom edge
  bool isAcross = true;  // from left to right, else from top to bottom
};

// Paints `area` with `picture` enlarged smoothly over it, and faded. `toPicture` takes a point of the area to
// one of the picture, both in pixels from their corners; it may stretch and mirror, but not turn. Each colour
// is blended from the four nearest pixels of the picture, and those beyond its edges are taken from the edge.
// Only the area's rows from `top` up to `bottom` are touched, so several threads can share it.
void enlarge(const Pixels& picture, const Matrix& toPicture, const Fade& fade, const Pixels& area, int top,
             int bottom);

// Makes each pixel of `cells` the average of a square of `cellPixels` x `cellPixels` pixels of `picture`: the
// one at (firstColumn, firstRow) in squares, and so on. A square cut by the picture's edge averages what it
// holds. The colours must be opaque or premultiplied, and a cell no wider than 256 pixels.
void shrink(const Pixels& picture, int cellPixels, int firstColumn, int firstRow, const Pixels& cells);

}  // namespace beltsim
