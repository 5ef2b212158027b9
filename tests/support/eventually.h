#pragma once

#include <chrono>
#include <thread>

namespace beltsim {

// Asks until the condition holds. The limit only keeps a failing test from hanging, so it is far beyond
// what even a crowded machine needs.
template <typename Condition>
bool eventually(Condition&& condition) {
  using namespace std::chrono_literals;
  const auto limit = std::chrono::steady_clock::now() + 90s;
  while (!condition()) {
    if (std::chrono::steady_clock::now() > limit) return false;
    std::this_thread::sleep_for(10ms);
  }
  return true;
}

}  // namespace beltsim
