#pragma once

#include <utility>

namespace beltsim {

// Counts the timeline frames from a press of a button to a release over it, and stands still at its
// threshold. It begins at 1 but a release leaves it at 0, so the first hold is a frame shorter than the rest.
class HoldCount {
 public:
  explicit HoldCount(int threshold) : threshold_(threshold) {}

  void press() { isRunning_ = true; }

  // Counts one frame. True on the one frame that reaches the threshold.
  bool step() {
    if (!isRunning_ || count_ == threshold_) return false;
    return ++count_ == threshold_;
  }

  // Gives the count as it stood.
  int release() {
    isRunning_ = false;
    return std::exchange(count_, 0);
  }

  // What a gauge shows: from 0 to the threshold.
  int charge() const { return isRunning_ ? count_ : 0; }

 private:
  int threshold_;
  int count_ = 1;
  bool isRunning_ = false;
};

}  // namespace beltsim
