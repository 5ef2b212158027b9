/*
 * Fits the stage into the window and maps points between the two.
 */
#include "runtime/sdl/viewport.h"

#include <algorithm>
#include <cmath>

namespace beltsim {

Viewport::Viewport(int windowWidth, int windowHeight) : window_{windowWidth, windowHeight} {
  const float fit = std::min(windowWidth / kStageWidth, windowHeight / kStageHeight);
  // At least one pixel a side, since stagePoint() relies on the matrix having an inverse.
  const int width = std::max<int>(std::lround(kStageWidth * fit), 1);
  const int height = std::max<int>(std::lround(kStageHeight * fit), 1);
  // An odd pixel left over goes to the right or bottom: 601 in 1000 starts at 199.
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

}  // namespace beltsim
