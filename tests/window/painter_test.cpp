/*
 * Paints made pictures into a real window on a virtual display and reads single pixels back to
 * compare them with colours worked out by hand. Each test runs once for each renderer named at the
 * end. The coordinates follow from how a Viewport fits the stage of 2048 x 1152 units into the
 * given pixels, centred, with bars where the shapes differ.
 */
#include "backends/sdl/painter.h"

#include <gmock/gmock.h>

#include <cstdlib>

#include "app/stderr_log.h"
#include "app/steady_clock.h"
#include "backends/sdl/window.h"
#include "display/virtual_display.h"
#include "support/made_picture.h"

namespace beltsim {
namespace {

MATCHER_P(LooksLike, colour, "") { return difference({arg}, {static_cast<std::uint32_t>(colour)}) == 0; }

// The parameter is the renderer: GL as on a graphics card, or the one for which we composite ourselves.
class PainterTest : public testing::TestWithParam<const char*> {
 protected:
  PainterTest() {
    // SDL reads these variables when the window opens, so they come first. The window and the
    // painter are optional because plain members would be built before this body runs.
    setenv("DISPLAY", display.name().c_str(), 1);
    setenv("SDL_VIDEODRIVER", "x11", 1);
    setenv("SDL_RENDER_DRIVER", GetParam(), 1);
    window.emplace();
    painter.emplace(window->renderer(), std::span<const Picture>(), log, clock);
  }

  std::uint32_t pixel(int x, int y) {
    const SDL_Rect area{x, y, 1, 1};
    std::uint32_t colour = 0;
    SDL_RenderReadPixels(&window->renderer(), &area, SDL_PIXELFORMAT_ARGB8888, &colour, sizeof colour);
    return colour & 0xffffff;
  }

  // Destroyed in reverse: the painter goes before the window whose renderer it was given, and the
  // display last.
  VirtualDisplay display;
  StderrLog log;
  SteadyClock clock;
  std::optional<Window> window;
  std::optional<Painter> painter;
};

TEST_P(PainterTest, CoversTintsLightsTurnsAndClips) {
  const MadePicture blue(64, 36, 0xff000080);
  const MadePicture white(100, 100, 0xffffffff);
  const MadePicture glass(100, 100, 0x80ff0000);
  const MadePicture flag(100, 100, [](int x, int) { return x < 50 ? 0xff00ff00 : 0; });
  const auto at = [](float x) { return Matrix::translation({x, 0}); };

  // Half a pixel to the unit, and bars of 72 pixels above and below.
  painter->paint({{&blue.picture, {.a = 40, .d = 40, .ty = -200}},
                  {&glass.picture, at(0)},
                  {&glass.picture, at(100), {}, true},
                  {&white.picture, at(200), {1, 0.5F, 0, 1}},
                  {&white.picture, at(300), {1, 1, 0, 0.5F}},
                  {&flag.picture, {.a = 0, .b = 1, .c = -1, .d = 0, .tx = 500}}},
                 Viewport(1024, 720));

  // Pixel (25, 97) is unit (50, 50), as (97 - 72) * 2 = 50. Half of red over a blue of 0x80 leaves
  // 0x80 and 0x40; the added glass at x = 75 leaves the blue whole.
  EXPECT_THAT(pixel(25, 97), LooksLike(0x800040));
  EXPECT_THAT(pixel(75, 97), LooksLike(0x800080));
  EXPECT_THAT(pixel(125, 97), LooksLike(0xff8000));
  EXPECT_THAT(pixel(175, 97), LooksLike(0x808040));
  // The flag's (x, y) lands on (500 - y, x), so unit (480, 20) is its green (20, 20) and unit
  // (420, 80) its clear (80, 80).
  EXPECT_THAT(pixel(240, 82), LooksLike(0x00ff00));
  EXPECT_THAT(pixel(210, 112), LooksLike(0x000080));
  // The blue reaches past the stage, but the bars show only the stage's edge, dimmed.
  EXPECT_LT(pixel(600, 71), 0x000070U);
  EXPECT_LT(pixel(600, 648), 0x000070U);
  // Unclipped, the blue would run on to pixel 64 * 40 / 2 = 1280.
  EXPECT_EQ(pixel(1024, 300), 0);
}

TEST_P(PainterTest, FineLinesDrawnSmallBlendInsteadOfSparkling) {
  const MadePicture lines(400, 400, [](int x, int) { return x % 2 ? 0xfeffffff : 0xfe000000; });
  painter->paint({{&lines.picture, {.a = 0.6F, .d = 0.6F}}}, Viewport(844, 390));
  // The scale is 390 / 1152 * 0.6, about 0.2, so some five lines share a pixel and have to average
  // to grey.
  for (int x = 80; x < 150; ++x) ASSERT_THAT(pixel(x, 20), LooksLike(0x808080)) << x;
}

TEST_P(PainterTest, BarsBesideTheStageCarryOnItsEdgeMirroredAndDimmed) {
  // A stage red on its left and blue on its right, 960 x 540 pixels, with bars of 160 on either side.
  const MadePicture halves(2048, 1152, [](int x, int) { return x < 1024 ? 0xffff0000 : 0xff0000ff; });
  painter->paint({{&halves.picture, {}}}, Viewport(1280, 540));

  const auto red = [](std::uint32_t colour) { return static_cast<int>(colour >> 16 & 0xff); };
  const auto blue = [](std::uint32_t colour) { return static_cast<int>(colour & 0xff); };
  EXPECT_THAT(pixel(200, 270), LooksLike(0xff0000));
  EXPECT_THAT(pixel(1080, 270), LooksLike(0x0000ff));
  for (const int y : {2, 270, 537}) {
    // The left bar ends at pixel 159 and the right one starts at 1120, so 158 and 1121 lie just
    // outside the stage.
    const std::uint32_t atSeam = pixel(158, y);
    const std::uint32_t atEdge = pixel(1, y);
    EXPECT_GT(red(atSeam), 0x50) << y;
    EXPECT_LT(red(atSeam), 0xa0) << y;
    EXPECT_LT(red(atEdge), red(atSeam) - 0x20) << y;
    EXPECT_GT(red(atEdge), 0x10) << y;
    EXPECT_EQ(atSeam & 0xffff, 0) << y;
    EXPECT_EQ(pixel(1121, y) & 0xffff00, 0) << y;
    EXPECT_GT(blue(pixel(1121, y)), 0x50) << y;
  }
}

INSTANTIATE_TEST_SUITE_P(, PainterTest, testing::Values("opengl", "software"),
                         [](const auto& test) { return test.param; });

}  // namespace

}  // namespace beltsim
