#pragma once

#include "state/toy_clip.h"

namespace beltsim {

// The igniter's furnace and its two boosters. The button on either booster switches between igniter mode
// and burst mode, each of which is a unitName of its own.
class TregroufestulsainCore : public ToyClip {
 public:
  using ToyClip::ToyClip;

  // Fires the boosters, and swings them out if they are still in.
  void openWingFestulsain();
  // Shows and announces a mode.
  void setBurst(bool isBurst);

 private:
  void setUp() override;
  void openBoostTregroun();

  const SoundHandle tregroufestulsainSound_ = sound("tregroufestulsainSound");
  const SoundHandle geskedamdriverSound_ = sound("geskedamdriverSound");

  bool isOpenWingFestulsain_ = false;
  bool isOpenBoost_ = false;
};

}  // namespace beltsim
