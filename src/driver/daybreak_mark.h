#pragma once

#include "state/toy_clip.h"

namespace beltsim {

// The badge on the buckle. It takes the look that the belt has when the badge is made, and keeps it.
class DaybreakMark : public ToyClip {
 public:
  using ToyClip::ToyClip;

 private:
  void setUp() override { gotoAndStop(frameOfCue(shell().isDaybreak() ? "daybreak" : "plain")); }
};

}  // namespace beltsim
