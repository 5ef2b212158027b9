/*
 * Hand-made SDL mouse and finger events go through touchOf, which places them all in one fixed
 * window, so every expected point rests on the same scale and bars. The tests then check where a
 * touch lands, whether it presses and which finger it belongs to. An event that is no touch gives
 * an empty optional.
 */
#include "backends/sdl/touch.h"

#include <gtest/gtest.h>

namespace beltsim {
namespace {

// A high-DPI window of 1024 x 776 points, so with bars of 100 points above and below the stage.
std::optional<Touch> touchOf(const SDL_Event& event) {
  return Touch::from(event, {1024, 776}, Viewport(2048, 1552));
}

SDL_Event mouse(Uint32 type, int x, int y, Uint8 button = SDL_BUTTON_LEFT, Uint32 device = 0) {
  return {.button = {.type = type, .windowID = 1, .which = device, .button = button, .x = x, .y = y}};
}

SDL_Event finger(Uint32 type, SDL_FingerID id, SDL_TouchID device = 7, Uint32 window = 1) {
  return {.tfinger = {
              .type = type, .touchId = device, .fingerId = id, .x = 0.25F, .y = 0.5F, .windowID = window}};
}

TEST(Touch, MouseAndFingersLandOnTheStageAndAreToldApart) {
  const Touch click = touchOf(mouse(SDL_MOUSEBUTTONDOWN, 10, 120)).value();
  EXPECT_TRUE(click.isPress);
  // Mouse positions are in points, two pixels each, and the upper bar takes 200 pixels: 10 * 2 =
  // 20 and 120 * 2 - 200 = 40.
  EXPECT_NEAR(click.point.x, 20, 2);
  EXPECT_NEAR(click.point.y, 40, 2);

  const Touch first = touchOf(finger(SDL_FINGERDOWN, 0)).value();
  const Touch second = touchOf(finger(SDL_FINGERUP, 1)).value();
  // Finger positions are fractions of the window: 0.25 * 2048 = 512 and 0.5 * 1552 - 200 = 576.
  EXPECT_EQ(first.point, (Point{512, 576}));
  EXPECT_TRUE(first.isPress);
  EXPECT_FALSE(second.isPress);
  EXPECT_NE(first.finger, second.finger);
  EXPECT_NE(first.finger, click.finger);
}

TEST(Touch, EchoesAndOtherButtonsAreNoTouches) {
  EXPECT_FALSE(touchOf(mouse(SDL_MOUSEBUTTONDOWN, 500, 400, SDL_BUTTON_LEFT, SDL_TOUCH_MOUSEID)));
  EXPECT_FALSE(touchOf(finger(SDL_FINGERDOWN, 0, SDL_MOUSE_TOUCHID)));
  EXPECT_FALSE(touchOf(finger(SDL_FINGERDOWN, 0, 7, 0)));
  EXPECT_FALSE(touchOf(mouse(SDL_MOUSEBUTTONDOWN, 500, 400, SDL_BUTTON_RIGHT)));
}

TEST(Touch, TheBarsTakeNoPressButLetAFingerLift) {
  EXPECT_FALSE(touchOf(mouse(SDL_MOUSEBUTTONDOWN, 500, 50)));
  EXPECT_TRUE(touchOf(mouse(SDL_MOUSEBUTTONUP, 500, 50)));
}

}  // namespace

}  // namespace beltsim
