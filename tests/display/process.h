#pragma once

#include <sys/types.h>

#include <optional>
#include <string>
#include <vector>

namespace beltsim {

// A child process whose output is kept. It never outlives the test.
class Process {
 public:
  // `environment` changes the test's own: NAME=VALUE sets a variable and NAME removes one. The descriptors in
  // `closed` are closed before it starts, as a launcher may leave them.
  explicit Process(std::vector<std::string> command, std::vector<std::string> environment = {},
                   const std::vector<int>& closed = {});
  ~Process();
  Process(const Process&) = delete;
  Process& operator=(const Process&) = delete;

  pid_t id() const { return id_; }
  void signal(int number) const;
  bool isRunning();
  // Its exit code; empty if it was killed by a signal or does not end.
  std::optional<int> awaitExit();
  // The whole lines that it has written so far, to either stream.
  std::vector<std::string> lines() const;

 private:
  int output_;
  pid_t id_;
  std::optional<int> status_;
};

}  // namespace beltsim
