#pragma once

#include <memory>

#include "backends/virtual/silent_audio.h"
#include "runtime/audio_device.h"
#include "runtime/clock.h"
#include "runtime/log.h"

namespace beltsim {

// The speaker or, when there is none, silence that lasts as long as each sound would.
class SoundOutput {
 public:
  SoundOutput(Clock& clock, Log& log);

  AudioDevice& device() { return speaker_ ? *speaker_ : silence_; }
  // When the loop must next look for an ended sound. The speaker wakes it instead.
  Time nextDue() const { return silence_.nextEnd().value_or(Time::max()); }

 private:
  SilentAudio silence_;
  std::unique_ptr<AudioDevice> speaker_;
};

}  // namespace beltsim
