#pragma once

#include "shell/state/toy_clip.h"

namespace beltsim {

// The doors of the gun's scanner. A tap opens them, and once they are open they ask for a card.
class TregroungunOpenPart : public ToyClip {
 public:
  using ToyClip::ToyClip;

 private:
  static constexpr int kOpenFrame = 6;

  void setUp() override {
    onTap([this] { gotoAndPlay(label::kActive); });
    atFrame(kOpenFrame, [this] { shell().openOtherMenu(requester::kGun); });
  }
};

}  // namespace beltsim
