/*
 * Starts and stops single SDL subsystems, turns SDL's errors into exceptions, and posts an empty
 * user event as a wake-up.
 */
#include "backends/sdl/subsystem.h"

#include <stdexcept>
#include <string>

#include "backends/sdl/muted_stderr.h"

namespace beltsim {

Subsystem::Subsystem(Uint32 flag, std::string_view failure) : flag_(flag) {
  const MutedStderr muted;
  if (SDL_InitSubSystem(flag) != 0) throwSdlError(failure);
}

Subsystem::~Subsystem() {
  SDL_QuitSubSystem(flag_);
  // A mask of zero asks about all subsystems, so only the last one out shuts SDL down.
  if (SDL_WasInit(0) == 0) SDL_Quit();
}

void throwSdlError(std::string_view failure) {
  throw std::runtime_error(std::string(failure) + " (" + SDL_GetError() + ")");
}

void wakeUiThread() {
  SDL_Event event{.type = SDL_USEREVENT};
  SDL_PushEvent(&event);
}

}  // namespace beltsim
