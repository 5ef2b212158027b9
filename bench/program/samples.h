/*
 * Keeps measured spans sorted and reads medians, percentiles and the worst from them by rank.
 * timeOf() produces such spans by running a piece of work between two readings of the steady
 * clock.
 */
#pragma once

#include <algorithm>
#include <chrono>
#include <cmath>
#include <stdexcept>
#include <vector>

#include "runtime/clock.h"

namespace beltsim {

// Measured spans of time. The figures come out in milliseconds.
class Samples {
 public:
  // Inserting in order keeps the vector sorted, which at() relies on.
  void add(Time span) { spans_.insert(std::ranges::upper_bound(spans_, span), span); }
  void add(const Samples& more) {
    for (const Time span : more.spans_) add(span);
  }

  std::size_t count() const { return spans_.size(); }
  double median() const { return at(0.5); }
  double p90() const { return at(0.9); }
  double p99() const { return at(0.99); }
  double worst() const { return at(1); }

 private:
  // Takes the nearest rank and never averages: the median of 5 spans is the third, that of 4 the
  // second. The share must be above 0, or the rank would be 0.
  double at(double share) const {
    if (spans_.empty()) throw std::runtime_error("nothing was measured");
    const auto rank = static_cast<std::size_t>(std::ceil(share * spans_.size()));
    return std::chrono::duration<double, std::milli>(spans_[rank - 1]).count();
  }

  std::vector<Time> spans_;  // the shortest first
};

template <typename Work>
Time timeOf(Work&& work) {
  const auto start = std::chrono::steady_clock::now();
  work();
  return std::chrono::steady_clock::now() - start;
}

}  // namespace beltsim
