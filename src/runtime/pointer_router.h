#pragma once

#include <cstdint>
#include <functional>
#include <map>
#include <memory>
#include <vector>

#include "runtime/clip.h"
#include "runtime/log.h"

namespace beltsim {

using FingerId = std::int64_t;

// Turns fingers going down and up into the press, release and tap events of controls. A release goes to
// whatever control is under the finger; it is also a tap when that finger went down on the same control.
class PointerRouter {
 public:
  PointerRouter(Clip& top, Log& log) : top_(top), log_(log) {}

  void press(Point point, FingerId finger);
  void release(Point point, FingerId finger);

  // Hears of every tap, on a control or on nothing, after the control has.
  void onStageTap(std::function<void(Point)> listener) { stageTap_ = std::move(listener); }

  // The controls that a finger is holding down.
  std::vector<const Clip*> pressedControls() const;

 private:
  Clip* controlAt(Point point) const;
  void fire(Clip::Handler handler) const;

  Clip& top_;
  Log& log_;
  std::map<FingerId, std::weak_ptr<Clip>> fingers_;
  std::function<void(Point)> stageTap_;
};

}  // namespace beltsim
