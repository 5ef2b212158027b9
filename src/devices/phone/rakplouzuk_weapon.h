#pragma once

#include <cstddef>

#include "shell/state/toy_clip.h"

namespace beltsim {

// The phone. It takes no card; each press of its button plays the next of twelve voices.
class RakplouzukWeapon : public ToyClip {
 public:
  using ToyClip::ToyClip;

 private:
  void setUp() override;
  void onButton();

  const SoundHandle entrySound_ = sound("rakplouzukSound");
  const SoundHandle pressSound_ = sound("rakplouzukPressSound");

  std::size_t numberRakplouzuk_ = 0;  // presses so far in this round
};

}  // namespace beltsim
