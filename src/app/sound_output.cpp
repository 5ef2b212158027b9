/*
 * Tries to open the speaker; when that fails, the silence stands in.
 */
#include "app/sound_output.h"

#include "backends/sdl/speaker.h"

namespace beltsim {

SoundOutput::SoundOutput(Clock& clock, Log& log) : silence_(clock) {
  log.guard("", [this] { speaker_ = std::make_unique<Speaker>(wakeUiThread); });
}

}  // namespace beltsim
