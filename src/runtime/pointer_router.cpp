#include "runtime/pointer_router.h"

#include "runtime/hit_test.h"

namespace beltsim {

void PointerRouter::press(Point point, FingerId finger) {
  Clip* control = controlAt(point);
  fingers_[finger] = control != nullptr ? control->weak_from_this() : std::weak_ptr<Clip>();
  if (control != nullptr) fire(control->pointerHandlers().press);
}

void PointerRouter::release(Point point, FingerId finger) {
  const Clip* control = controlAt(point);
  const auto pressed = fingers_.extract(finger);
  const bool isTap = pressed && pressed.mapped().lock().get() == control;
  if (control != nullptr) fire(control->pointerHandlers().release);
  if (!isTap) return;
  if (control != nullptr && control->isOnStage()) fire(control->pointerHandlers().tap);
  if (stageTap_) stageTap_(point);
}

std::vector<const Clip*> PointerRouter::pressedControls() const {
  std::vector<const Clip*> controls;
  for (const auto& [finger, pressed] : fingers_) {
    if (const auto control = pressed.lock()) controls.push_back(control.get());
  }
  return controls;
}

// What reaches past the edge of the stage is not seen, and takes no tap there either.
Clip* PointerRouter::controlAt(Point point) const {
  return kStageRect.contains(point) ? controlOf(hitTest(top_, point)) : nullptr;
}

// The handler is a copy, since it may wire its own control anew.
void PointerRouter::fire(Clip::Handler handler) const {  // NOLINT(performance-unnecessary-value-param)
  if (handler) log_.guard(kUncaughtError, handler);
}

}  // namespace beltsim
