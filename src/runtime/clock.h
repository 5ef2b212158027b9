#pragma once

#include <chrono>

namespace beltsim {

// A span of time, or a moment counted from the start of the run.
using Time = std::chrono::nanoseconds;

// Tells the time, real or virtual. It never runs backwards.
class Clock {
 public:
  virtual ~Clock() = default;
  virtual Time now() const = 0;
};

}  // namespace beltsim
