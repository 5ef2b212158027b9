#pragma once

#include <cstddef>
#include <memory>
#include <span>

#include "runtime/assets.h"
#include "runtime/owned.h"

struct OggOpusFile;

namespace beltsim {

// The samples of a sound, decoded only as far as they have been asked for. So a long sound starts as
// quickly as a short one, and a loop is decoded once however often it goes round.
class Recording {
 public:
  explicit Recording(const SoundAsset& sound);

  std::size_t length() const { return length_; }
  // Up to `count` samples, fewer at the end. A damaged file is silent for the rest of its length.
  std::span<const float> samples(std::size_t from, std::size_t count);

 private:
  static void close(OggOpusFile* file);
  void decodeUpTo(std::size_t end);

  Owned<OggOpusFile, &Recording::close> file_;
  std::size_t length_;
  std::unique_ptr<float[]> samples_;
  std::size_t decoded_ = 0;
};

}  // namespace beltsim
