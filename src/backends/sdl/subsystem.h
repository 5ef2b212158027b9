#pragma once

#include <SDL.h>

#include <string_view>

namespace beltsim {

// Keeps a part of SDL running.
class Subsystem {
 public:
  // Throws, with `failure` as the start of the message, when it cannot be started.
  Subsystem(Uint32 flag, std::string_view failure);
  ~Subsystem();
  Subsystem(const Subsystem&) = delete;
  Subsystem& operator=(const Subsystem&) = delete;

 private:
  Uint32 flag_;
};

// Throws std::runtime_error with `failure` and the reason that SDL gives.
[[noreturn]] void throwSdlError(std::string_view failure);

// Ends the UI thread's wait for events. Any thread may call it.
void wakeUiThread();

}  // namespace beltsim
