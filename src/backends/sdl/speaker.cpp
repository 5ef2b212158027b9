/*
 * Opens the device with itself as the callback's user data, so that the device's thread pulls the
 * mix through fill() and wakes the other side when voices have come back.
 */
#include "backends/sdl/speaker.h"

#include <utility>

#include "backends/sdl/muted_stderr.h"

namespace beltsim {
namespace {

constexpr std::string_view kNoDevice = "No sound device, so the belts will be silent";

}  // namespace

Speaker::Speaker(std::function<void()> wake) : audio_(SDL_INIT_AUDIO, kNoDevice), wake_(std::move(wake)) {
  const SDL_AudioSpec format{.freq = kSampleRate,
                             .format = AUDIO_F32SYS,
                             .channels = 1,
                             .samples = kBufferSamples,
                             .callback = fill,
                             .userdata = this};
  const MutedStderr muted;
  // No change of format is allowed, so SDL converts where the device differs and fill() can count
  // on mono floats.
  device_ = SDL_OpenAudioDevice(nullptr, SDL_FALSE, &format, nullptr, 0);
  if (device_ == 0) throwSdlError(kNoDevice);
  SDL_PauseAudioDevice(device_, SDL_FALSE);
}

// Waits for a running callback, so this must come before the mixer and wake_ go.
Speaker::~Speaker() { SDL_CloseAudioDevice(device_); }

void Speaker::fill(void* speaker, Uint8* bytes, int size) {
  auto& self = *static_cast<Speaker*>(speaker);
  if (self.render({reinterpret_cast<float*>(bytes), size / sizeof(float)})) self.wake_();
}

}  // namespace beltsim
