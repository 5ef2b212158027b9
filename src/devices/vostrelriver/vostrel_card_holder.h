#pragma once

#include "devices/vostrelriver/left_card_clip.h"

namespace beltsim {

// The past-hero belt's card holder. A card arrives showing its back; one tap turns it, the next pushes it in.
class VostrelCardHolder : public LeftCardClip<> {
 public:
  using LeftCardClip::LeftCardClip;

 private:
  void setUp() override;
  void onCardTap();
  bool isActiveCard() const { return currentLabel() == vostrel_holder::kOpen; }

  const SoundHandle pushSound_ = sound("vostrelriverPushSound");
  const SoundHandle loopSound_ = sound("vostrelriverLoopSound");
};

}  // namespace beltsim
