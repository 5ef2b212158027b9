#pragma once

#include <cstdint>
#include <span>
#include <vector>

#include "runtime/assets.h"

namespace beltsim {

// Everything that was baked, as one block of bytes that is linked into the programs. Reading a pack
// copies no asset, so the bytes must outlive it.
struct Pack {
  std::vector<SoundAsset> sounds;
  std::vector<Picture> pictures;
  std::vector<ClipSheet> sheets;

  // Throws std::runtime_error when the bytes are not a whole pack.
  static Pack read(std::span<const std::uint8_t> bytes);
  std::vector<std::uint8_t> write() const;
};

// The pack inside this program. Defined by the target beltsim_library.
std::span<const std::uint8_t> linkedPackBytes();

}  // namespace beltsim
