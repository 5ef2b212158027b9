#pragma once

#include <SDL.h>

#include <functional>

#include "backends/sdl/mixer.h"
#include "backends/sdl/subsystem.h"

namespace beltsim {

// A mixer that plays on the system's sound device.
class Speaker final : public Mixer {
 public:
  // 10.7 ms: the longest that a new sound waits for the mixer, and so the usual gap within a chain.
  static constexpr Uint16 kBufferSamples = 8 * kBlockSamples;

  // `wake` is called from the device's thread when a playback has ended or been stopped, for the mixer to
  // take it back. Throws std::runtime_error when there is no device.
  explicit Speaker(std::function<void()> wake);
  ~Speaker() override;

 private:
  static void fill(void* speaker, Uint8* bytes, int size);

  Subsystem audio_;
  std::function<void()> wake_;
  SDL_AudioDeviceID device_ = 0;
};

}  // namespace beltsim
