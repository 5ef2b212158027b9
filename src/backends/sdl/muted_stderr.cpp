/*
 * Points the standard error descriptor at /dev/null and later back at a saved duplicate; if that
 * duplicate cannot be made, nothing is redirected.
 */
#include "backends/sdl/muted_stderr.h"

#include <fcntl.h>
#include <unistd.h>

namespace beltsim {

MutedStderr::MutedStderr() : saved_(fcntl(STDERR_FILENO, F_DUPFD_CLOEXEC, 0)) {
  if (saved_ < 0) return;
  const int sink = open("/dev/null", O_WRONLY | O_CLOEXEC);
  if (sink < 0) return;
  dup2(sink, STDERR_FILENO);
  close(sink);
}

MutedStderr::~MutedStderr() {
  if (saved_ < 0) return;
  dup2(saved_, STDERR_FILENO);
  close(saved_);
}

}  // namespace beltsim
