#include "runtime/timers.h"

namespace beltsim {

void Timers::setTimeout(Time delay, Callback callback) {
  timers_.emplace(clock_.now() + delay, Timer{std::move(callback)});
}

void Timers::setInterval(Time period, Callback callback) {
  timers_.emplace(clock_.now() + period, Timer{std::move(callback), period});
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
