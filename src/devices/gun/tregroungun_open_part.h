#pragma once

#include "state/toy_clip.h"

namespace beltsim {

// The doors of the gun's scanner. A tap opens them, and once they are open they ask for a card.
class TregroungunOpenPart : public ToyClip {
 public:
  using ToyClip::ToyClip;

 private:
  static constexpr std::string_view kOpen = "open";

  void setUp() override {
    onTap([this] { gotoAndPlay(label::kActive); });
    atCue(kOpen, [this] { shell().openOtherMenu(requester::kGun); });
  }
};

}  // namespace beltsim
