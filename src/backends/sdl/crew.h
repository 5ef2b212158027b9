#pragma once

#include <condition_variable>
#include <functional>
#include <mutex>
#include <thread>
#include <vector>

namespace beltsim {

// The cores that this process may run on, which may be fewer than the machine has (`taskset`). At least one.
unsigned usableCores();
// How many threads it pays to spread work over.
unsigned usefulThreadCount();

// Threads that help their caller through a number of tasks. Each takes the next task when it is free, so a
// thread that the system is slow to wake holds nothing up.
class Crew {
 public:
  Crew();

  // Calls `task` with each number below `count`, and returns when all have been done.
  void share(int count, std::function<void(int)> task);

 private:
  void help(const std::stop_token& closing);
  void work(std::unique_lock<std::mutex>& lock);

  std::mutex mutex_;
  std::condition_variable_any offered_;
  std::condition_variable finished_;
  std::function<void(int)> task_;
  int untaken_ = 0;
  int unfinished_ = 0;
  std::vector<std::jthread> threads_;
};

}  // namespace beltsim
