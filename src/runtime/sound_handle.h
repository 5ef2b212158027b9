#pragma once

#include <cstdint>
#include <string_view>

#include "runtime/assets.h"

namespace beltsim {

// A playable instance of a sound asset. It is a small value: a copy is the same handle, while two
// handles made from one asset are different. A default handle is null and stands for "no voice".
class SoundHandle {
 public:
  SoundHandle() = default;
  SoundHandle(const SoundAsset& asset, std::uint64_t serial) : asset_(&asset), serial_(serial) {}

  explicit operator bool() const { return asset_ != nullptr; }
  const SoundAsset& asset() const { return *asset_; }
  std::string_view key() const { return asset_ != nullptr ? asset_->key : std::string_view(); }

  bool operator==(const SoundHandle&) const = default;

 private:
  const SoundAsset* asset_ = nullptr;
  std::uint64_t serial_ = 0;
};

}  // namespace beltsim
