#pragma once

#include <cstdint>
#include <functional>
#include <map>
#include <optional>

#include "runtime/clock.h"

namespace beltsim {

// One-shot and repeating timers. A timer keeps nothing alive but what its callback holds.
class Timers {
 public:
  using Callback = std::function<void()>;
  // Names a timer, so that it can be called off.
  enum class Id : std::uint64_t {};

  explicit Timers(const Clock& clock) : clock_(clock) {}

  Id setTimeout(Time delay, Callback callback);
  Id setInterval(Time period, Callback callback);
  // Drops the timer and its callback. One that has already fired or been called off is let be.
  void cancel(Id id);

  // The callback of the earliest timer that is due. An interval that has missed a turn skips it.
  std::optional<Callback> takeDue();
  Time nextDue() const { return timers_.empty() ? Time::max() : timers_.begin()->first; }
  std::size_t count() const { return timers_.size(); }

 private:
  struct Timer {
    Id id;
    Callback callback;
    std::optional<Time> period;
  };

  Id add(Time due, Callback callback, std::optional<Time> period);

  const Clock& clock_;
  std::multimap<Time, Timer> timers_;
  std::uint64_t lastId_ = 0;
};

}  // namespace beltsim
