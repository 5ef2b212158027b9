#include "backends/sdl/window.h"

#include <gtest/gtest.h>

namespace beltsim {
namespace {

bool operator==(const SDL_Rect& one, const SDL_Rect& other) {
  return one.x == other.x && one.y == other.y && one.w == other.w && one.h == other.h;
}

TEST(OpeningBounds, TheWindowFitsTheUsableAreaInTheStagesShapeAndIsCentred) {
  struct Case {
    SDL_Rect usable;
    SDL_Rect opened;
  };
  const Case cases[] = {
      {{0, 0, 1920, 1080}, {320, 180, 1280, 720}},  // room to spare: the usual size
      {{0, 0, 1280, 720}, {0, 0, 1280, 720}},
      {{0, 0, 844, 390}, {75, 0, 693, 390}},      // a phone on its side: the height decides
      {{0, 0, 800, 1000}, {0, 275, 800, 450}},    // a tall screen: the width decides
      {{64, 28, 844, 362}, {164, 28, 643, 362}},  // beside a panel on the left and under one at the top
      {{0, 0, 200, 100}, {-60, -40, 320, 180}},   // never smaller than the window can be
  };
  for (const auto& [usable, opened] : cases) {
    const SDL_Rect bounds = openingBounds(usable);
    EXPECT_TRUE(bounds == opened) << usable.w << "x" << usable.h << " gives " << bounds.x << "," << bounds.y
                                  << " " << bounds.w << "x" << bounds.h;
  }
}

}  // namespace
}  // namespace beltsim
