#include "backends/sdl/crew.h"

#include <algorithm>
#include <utility>

namespace beltsim {

unsigned usefulThreadCount() { return std::clamp(std::thread::hardware_concurrency(), 2U, 8U); }

Crew::Crew() {
  while (threads_.size() + 1 < usefulThreadCount()) threads_.emplace_back(std::bind_front(&Crew::help, this));
}

void Crew::share(int count, std::function<void(int)> task) {
  std::unique_lock lock(mutex_);
  task_ = std::move(task);
  untaken_ = unfinished_ = count;
  offered_.notify_all();
  work(lock);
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
