#pragma once

#include <sched.h>

#include <stdexcept>

namespace beltsim {

// While it lasts, the calling thread, and each thread that it starts, may run on only the first `count` of
// the cores that it was given, as under `taskset`.
class PinnedCores {
 public:
  explicit PinnedCores(int count) {
    if (sched_getaffinity(0, sizeof given_, &given_) != 0) throw std::runtime_error("no affinity to narrow");
    cpu_set_t fewer;
    CPU_ZERO(&fewer);
    for (int core = 0; core < CPU_SETSIZE && CPU_COUNT(&fewer) < count; ++core) {
      if (CPU_ISSET(core, &given_)) CPU_SET(core, &fewer);
    }
    if (sched_setaffinity(0, sizeof fewer, &fewer) != 0) throw std::runtime_error("cannot narrow affinity");
  }
  ~PinnedCores() { sched_setaffinity(0, sizeof given_, &given_); }
  PinnedCores(const PinnedCores&) = delete;
  PinnedCores& operator=(const PinnedCores&) = delete;

 private:
  cpu_set_t given_;
};

}  // namespace beltsim
