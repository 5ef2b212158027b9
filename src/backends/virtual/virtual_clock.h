#pragma once

#include "runtime/clock.h"

namespace beltsim {

// A clock that moves only when it is told to.
class VirtualClock : public Clock {
 public:
  Time now() const override { return now_; }
  void set(Time now) { now_ = now; }

 private:
  Time now_{0};
};

}  // namespace beltsim
