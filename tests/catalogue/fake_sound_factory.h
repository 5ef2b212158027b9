#pragma once

#include <deque>
#include <stdexcept>
#include <string>
#include <string_view>
#include <utility>

#include "runtime/sound_factory.h"

namespace beltsim {

// Stands for a library that holds every sound asked of it, except the one with the missing key.
class FakeSoundFactory : public SoundFactory {
 public:
  explicit FakeSoundFactory(std::string missingKey = {}) : missingKey_(std::move(missingKey)) {}

  SoundHandle commonSound(std::string_view assetName) override {
    assetName.remove_suffix(kSoundClassSuffix.size());
    if (assetName == missingKey_) throw std::runtime_error("no sound " + missingKey_);
    const SoundAsset& asset = assets_.emplace_back(SoundAsset{.key = keys_.emplace_back(assetName)});
    return {asset, assets_.size()};
  }

  std::size_t handlesMade() const { return assets_.size(); }

 private:
  std::string missingKey_;
  std::deque<std::string> keys_;
  std::deque<SoundAsset> assets_;
};

}  // namespace beltsim
