#pragma once

#include <filesystem>
#include <functional>
#include <optional>
#include <stdexcept>
#include <string>
#include <vector>

namespace beltsim {

// Thrown in a child when the machine does not let it arrange what a test needs; the test is then skipped.
class Unarranged : public std::runtime_error {
 public:
  using std::runtime_error::runtime_error;
};

// How a child ended, and what it said.
struct ChildEnd {
  std::optional<int> exitCode;  // empty if a signal ended it
  int signal = 0;
  bool unarranged = false;
  std::string said;  // what `work` returned, or the message of what it threw
};

// Runs `work` in a child process of its own, which may change what it sees of the machine without changing
// the test's. A child ends with code 0 when `work` returns and 1 when it throws.
ChildEnd inChild(const std::function<std::string()>& work);

// For a child: makes each folder a read-only mount, seen by this process alone, through a mount namespace of
// its own (in a user namespace too where the process may not have one otherwise). Throws Unarranged when the
// system allows neither.
void seeReadOnly(const std::vector<std::filesystem::path>& folders);

// For a child: gives up root's right to read and write past the permissions, so that they hold as for
// anyone else. Throws Unarranged when it cannot.
void keepToPermissions();

}  // namespace beltsim
