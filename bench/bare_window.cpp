#include "backends/sdl/window.h"

// The floor for start-up and memory: the program's window, with one colour in it and nothing behind it.
int main() {
  const beltsim::Window window;
  SDL_SetRenderDrawColor(&window.renderer(), 40, 40, 80, SDL_ALPHA_OPAQUE);
  SDL_Event event{};
  do {
    SDL_RenderClear(&window.renderer());
    SDL_RenderPresent(&window.renderer());
  } while (SDL_WaitEvent(&event) && event.type != SDL_QUIT);
}
