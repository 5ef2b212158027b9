#pragma once

#include "devices/vostrelriver/left_card_clip.h"

namespace beltsim {

// The riser's card holder. A card arrives face up, and a tap on it pushes it in.
class StojelriserCardHolder : public LeftCardClip<> {
 public:
  using LeftCardClip::LeftCardClip;

 private:
  void setUp() override;
  void showCard();
  void pushCard();
  void afterRise();

  const SoundHandle pushCardSound_ = sound("stojelriserPushCardSound");
  const SoundHandle riseSound_ = sound("stojelriserFinalTiltwomRiseSound");
  const SoundHandle riseLoopSound_ = sound("stojelriserFinalTiltwomRiseLoopSound");
};

}  // namespace beltsim
