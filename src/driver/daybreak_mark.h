#pragma once

#include <string_view>

#include "state/toy_clip.h"

namespace beltsim {

// The badge on the buckle. It takes the look that the belt has when the badge is made, and keeps it.
class DaybreakMark : public ToyClip {
 public:
  static constexpr std::string_view kPlain = "plain";
  static constexpr std::string_view kDaybreak = "daybreak";

  using ToyClip::ToyClip;

 private:
  void setUp() override { gotoAndStop(shell().isDaybreak() ? kDaybreak : kPlain); }
};

}  // namespace beltsim
