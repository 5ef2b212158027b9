/*
 * Spreads numbered tasks over the calling thread and its helpers. The caller sets the counters
 * under the mutex, wakes the helpers and then works alongside them. The mutex is released while a
 * task runs, so tasks overlap and must not rely on their order.
 */
#include "backends/sdl/crew.h"

#include <sched.h>

#include <algorithm>
#include <utility>

namespace beltsim {

unsigned usableCores() {
  cpu_set_t cores;
  // A machine of more than 1,024 cores does not fit the set, and is taken as it is.
  if (sched_getaffinity(0, sizeof cores, &cores) == 0) {
    return static_cast<unsigned>(std::max(CPU_COUNT(&cores), 1));
  }
  return std::max(std::thread::hardware_concurrency(), 1U);
}

unsigned usefulThreadCount() { return std::clamp(usableCores(), 2U, 8U); }

Crew::Crew() {
  while (threads_.size() + 1 < usefulThreadCount()) threads_.emplace_back(std::bind_front(&Crew::help, this));
}

void Crew::share(int count, std::function<void(int)> task) {
  std::unique_lock lock(mutex_);
  task_ = std::move(task);
  untaken_ = unfinished_ = count;
  offered_.notify_all();
  work(lock);
  // No task left to take does not mean that all are done: a helper may still be busy.
  finished_.wait(lock, [this] { return unfinished_ == 0; });
}

void Crew::help(const std::stop_token& closing) {
  std::unique_lock lock(mutex_);
  while (offered_.wait(lock, closing, [this] { return untaken_ > 0; })) work(lock);
}

void Crew::work(std::unique_lock<std::mutex>& lock) {
  while (untaken_ > 0) {
    const int number = --untaken_;
    lock.unlock();
    task_(number);
    lock.lock();
    if (--unfinished_ == 0) finished_.notify_one();
  }
}

}  // namespace beltsim
