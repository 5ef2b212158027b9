#pragma once

#include <chrono>

#include "runtime/clock.h"

namespace beltsim {

// Real time, counted from the making of the clock.
class SteadyClock final : public Clock {
 public:
  Time now() const override { return std::chrono::steady_clock::now() - start_; }

 private:
  std::chrono::steady_clock::time_point start_ = std::chrono::steady_clock::now();
};

}  // namespace beltsim
