/*
 * Fits the stage into the window once, at construction, and derives the rest from that rectangle:
 * the matrix to pixels, its inverse for touches, and the bars left over.
 */
#include "backends/sdl/viewport.h"

#include <algorithm>
#include <cmath>
#include <iterator>

namespace beltsim {

Viewport::Viewport(int windowWidth, int windowHeight) : window_{windowWidth, windowHeight} {
  const float fit = std::min(windowWidth / kStageWidth, windowHeight / kStageHeight);
  // At least one pixel, even for an empty window, so that the matrix keeps the inverse that
  // stagePoint() takes unchecked.
  const int width = std::max<int>(std::lround(kStageWidth * fit), 1);
  const int height = std::max<int>(std::lround(kStageHeight * fit), 1);
  // The division drops a half, so 5 spare pixels leave 2 before the stage and 3 after it.
  pixels_ = {(windowWidth - width) / 2, (windowHeight - height) / 2, width, height};
}

Matrix Viewport::stageToPixels() const {
  return {.a = pixels_.w / kStageWidth,
          .d = pixels_.h / kStageHeight,
          .tx = static_cast<float>(pixels_.x),
          .ty = static_cast<float>(pixels_.y)};
}

Point Viewport::stagePoint(Point fraction) const {
  return stageToPixels().inverse()->apply(Point{fraction.x * window_.x, fraction.y * window_.y});
}

std::vector<Bar> Viewport::bars() const {
  const SDL_Rect& stage = pixels_;
  // The upright bars take the corners, so no two bars overlap.
  const std::vector<Bar> all{
      {{0, 0, stage.x, window_.y}, Bar::Side::kLeft},
      {{stage.x + stage.w, 0, window_.x - stage.x - stage.w, window_.y}, Bar::Side::kRight},
      {{stage.x, 0, stage.w, stage.y}, Bar::Side::kTop},
      {{stage.x, stage.y + stage.h, stage.w, window_.y - stage.y - stage.h}, Bar::Side::kBottom}};
  std::vector<Bar> bars;
  std::ranges::copy_if(all, std::back_inserter(bars),
                       [](const Bar& bar) { return bar.pixels.w > 0 && bar.pixels.h > 0; });
  return bars;
}

}  // namespace beltsim
