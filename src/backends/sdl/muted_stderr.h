#pragma once

namespace beltsim {

// Throws away what is written to standard error while it lives. The system's sound and display libraries
// complain at length about each thing that they try, which would bury the one line that matters.
class MutedStderr {
 public:
  MutedStderr();
  ~MutedStderr();
  MutedStderr(const MutedStderr&) = delete;
  MutedStderr& operator=(const MutedStderr&) = delete;

 private:
  int saved_;
};

}  // namespace beltsim
