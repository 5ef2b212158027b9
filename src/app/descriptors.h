#pragma once

#include <fcntl.h>
#include <unistd.h>

#include <cerrno>

namespace beltsim {

// Gives standard input, output and error a place to go when the program was started without them, as a
// launcher may do. Otherwise the next file or socket opened, such as the connection to the display, takes the
// free number, and the log's lines would be written into it. To be called before anything is opened.
inline void openStandardDescriptors() {
  for (int descriptor = STDIN_FILENO; descriptor <= STDERR_FILENO; ++descriptor) {
    if (fcntl(descriptor, F_GETFD) != -1 || errno != EBADF) continue;
    // The lowest free number is this one, since those below it are open by now.
    const int opened = open("/dev/null", O_RDWR);
    if (opened == -1 || opened == descriptor) continue;
    dup2(opened, descriptor);
    close(opened);
  }
}

}  // namespace beltsim
