#include <csignal>
#include <cstdlib>

#include "app/descriptors.h"
#include "app/heap.h"
#include "app/main_loop.h"
#include "app/memory_floor.h"
#include "app/sound_output.h"
#include "app/stderr_log.h"
#include "app/steady_clock.h"
#include "backends/curl/curl_client.h"
#include "backends/sdl/window.h"
#include "runtime/library.h"
#include "shell/simulator.h"

namespace beltsim {
namespace {

void prepareSignals() {
  // SDL turns these into a request to quit, unless it finds them ignored, as a shell's background job does.
  std::signal(SIGINT, SIG_DFL);
  std::signal(SIGTERM, SIG_DFL);
  // A log that nobody reads any more is no reason to end.
  std::signal(SIGPIPE, SIG_IGN);
}

void run(Log& log) {
  const Library library(Pack::read(linkedPackBytes()));
  Window window;
  SteadyClock clock;
  SoundOutput sound(clock, log);
  CurlClient http(wakeUiThread);
  Simulator simulator(library, Platform{clock, sound.device(), http, log},
                      Settings{BELTSIM_PROBE_URL, BELTSIM_ADVERT_UNIT_ID});
  MainLoop loop(simulator.stage(), window, clock);
  while (loop.turn(sound.nextDue())) {
  }
}

}  // namespace
}  // namespace beltsim

int main() {
  beltsim::openStandardDescriptors();
  beltsim::prepareHeap();
  beltsim::prepareSignals();
  beltsim::StderrLog log;
  if (const auto shortfall = beltsim::tooLittleMemory()) {
    log.write(*shortfall);
    return EXIT_FAILURE;
  }
  return log.guard("", [&log] { beltsim::run(log); }) ? EXIT_SUCCESS : EXIT_FAILURE;
}
