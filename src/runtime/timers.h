#pragma once

#include <functional>
#include <map>
#include <optional>

#include "runtime/clock.h"

namespace beltsim {

// One-shot and repeating timers. A timer keeps nothing alive but what its callback holds.
class Timers {
 public:
  using Callback = std::function<void()>;

  explicit Timers(const Clock& clock) : clock_(clock) {}

  void setTimeout(Time delay, Callback callback);
  void setInterval(Time period, Callback callback);

  // The callback of the earliest timer that is due. An interval that has missed a turn skips it.
  std::optional<Callback> takeDue();
  Time nextDue() const { return timers_.empty() ? Time::max() : timers_.begin()->first; }
  std::size_t count() const { return timers_.size(); }

 private:
  struct Timer {
    Callback callback;
    std::optional<Time> period;
  };

  const Clock& clock_;
  std::multimap<Time, Timer> timers_;
};

}  // namespace beltsim
