#pragma once

#include "shell/state/toy_clip.h"

namespace beltsim {

// The badge on the buckle. It takes the look that the belt has when the badge is made, and keeps it.
class DaybreakMark : public ToyClip {
 public:
  using ToyClip::ToyClip;

 private:
  static constexpr int kPlainFrame = 1;
  static constexpr int kDaybreakFrame = 2;

  void setUp() override { gotoAndStop(shell().isDaybreak() ? kDaybreakFrame : kPlainFrame); }
};

}  // namespace beltsim
