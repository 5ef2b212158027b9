#include "backends/sdl/recording.h"

#include <opusfile.h>

#include <algorithm>

namespace beltsim {

Recording::Recording(const SoundAsset& sound)
    : file_(op_open_memory(sound.opus.data(), sound.opus.size(), nullptr)),
      length_(sound.samples),
      samples_(std::make_unique_for_overwrite<float[]>(length_)) {}

std::span<const float> Recording::samples(std::size_t from, std::size_t count) {
  const std::size_t end = std::min(from + count, length_);
  decodeUpTo(end);
  return {samples_.get() + from, end - from};
}

void Recording::close(OggOpusFile* file) { op_free(file); }

void Recording::decodeUpTo(std::size_t end) {
  while (decoded_ < end) {
    float* next = samples_.get() + decoded_;
    const int room = static_cast<int>(length_ - decoded_);
    const int count = file_ ? op_read_float(file_.get(), next, room, nullptr) : 0;
    if (count <= 0) std::fill_n(next, room, 0.0F);
    decoded_ += count > 0 ? count : room;
  }
}

}  // namespace beltsim
