/*
 * Turns SDL's mouse and finger events into one kind of touch: both reach the stage through
 * fractions of the window, and a mouse click carries a finger number of its own.
 */
#include "backends/sdl/touch.h"

namespace beltsim {
namespace {

// No real finger has a negative number.
constexpr FingerId kMouse = -1;

std::optional<Touch> fromMouse(const SDL_MouseButtonEvent& event, SDL_Point window,
                               const Viewport& viewport) {
  if (event.which == SDL_TOUCH_MOUSEID || event.button != SDL_BUTTON_LEFT) return std::nullopt;
  // The half aims at the middle of a point: x = 0 in a window 100 wide gives 0.005.
  const Point fraction{(event.x + 0.5F) / window.x, (event.y + 0.5F) / window.y};
  return Touch{event.type == SDL_MOUSEBUTTONDOWN, viewport.stagePoint(fraction), kMouse};
}

std::optional<Touch> fromFinger(const SDL_TouchFingerEvent& event, const Viewport& viewport) {
  // A finger on a touchpad is over no window: it steers the mouse.
  if (event.touchId == SDL_MOUSE_TOUCHID || event.windowID == 0) return std::nullopt;
  return Touch{event.type == SDL_FINGERDOWN, viewport.stagePoint({event.x, event.y}), event.fingerId};
}

}  // namespace

std::optional<Touch> Touch::from(const SDL_Event& event, SDL_Point windowSize, const Viewport& viewport) {
  std::optional<Touch> touch;
  if (event.type == SDL_MOUSEBUTTONDOWN || event.type == SDL_MOUSEBUTTONUP) {
    touch = fromMouse(event.button, windowSize, viewport);
  } else if (event.type == SDL_FINGERDOWN || event.type == SDL_FINGERUP) {
    touch = fromFinger(event.tfinger, viewport);
  }
  // A release passes wherever it happens, so a press that slid off the stage still gets its end.
  if (touch && touch->isPress && !kStageRect.contains(touch->point)) return std::nullopt;
  return touch;
}

}  // namespace beltsim
