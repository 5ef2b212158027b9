#include "runtime/timers.h"

#include <algorithm>

namespace beltsim {

Timers::Id Timers::setTimeout(Time delay, Callback callback) {
  return add(clock_.now() + delay, std::move(callback), std::nullopt);
}

Timers::Id Timers::setInterval(Time period, Callback callback) {
  return add(clock_.now() + period, std::move(callback), period);
}

Timers::Id Timers::add(Time due, Callback callback, std::optional<Time> period) {
  const Id id{++lastId_};
  timers_.emplace(due, Timer{id, std::move(callback), period});
  return id;
}

// The program keeps a few dozen timers at most, so a search costs less than an index would to keep.
void Timers::cancel(Id id) {
  const auto found = std::ranges::find(timers_, id, [](const auto& entry) { return entry.second.id; });
  if (found != timers_.end()) timers_.erase(found);
}

std::optional<Timers::Callback> Timers::takeDue() {
  const Time now = clock_.now();
  if (nextDue() > now) return std::nullopt;
  auto due = timers_.extract(timers_.begin());
  Timer& timer = due.mapped();
  if (timer.period) {
    const Time onBeat = due.key() + *timer.period;
    timers_.emplace(onBeat > now ? onBeat : now + *timer.period, timer);
  }
  return std::move(timer.callback);
}

}  // namespace beltsim
