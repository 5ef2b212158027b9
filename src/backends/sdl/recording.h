#pragma once

#include <array>
#include <cstddef>
#include <cstdint>
#include <memory>
#include <span>
#include <vector>

#include "runtime/assets.h"
#include "runtime/owned.h"

struct OpusDecoder;

namespace beltsim {

// The samples of a sound, decoded only as far as they have been asked for. So a long sound starts as
// quickly as a short one, and a loop is decoded once however often it goes round. Everything that the
// decoding needs is made with it, so that samples() neither allocates nor frees: the sound device's
// thread calls it.
class Recording {
 public:
  explicit Recording(const SoundAsset& sound);

  std::size_t length() const { return length_; }
  // Up to `count` samples, fewer at the end. A damaged file is silent for the rest of its length.
  std::span<const float> samples(std::size_t from, std::size_t count);

 private:
  static constexpr std::size_t kLongestPacket = 5760;  // 120 ms, in samples

  static void close(OpusDecoder* decoder);
  void decodeUpTo(std::size_t end);
  int decodeNextPacket();

  Owned<OpusDecoder, &Recording::close> decoder_;
  // The audio packets one after another, and where each ends.
  std::vector<std::uint8_t> packets_;
  std::vector<std::size_t> packetEnds_;
  std::size_t nextPacket_ = 0;
  std::size_t toSkip_ = 0;  // what the encoder put before the sound, to be dropped
  std::size_t length_;
  std::unique_ptr<float[]> samples_;
  std::size_t decoded_ = 0;
  std::array<float, kLongestPacket> packet_{};
};

}  // namespace beltsim
