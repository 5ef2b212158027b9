#pragma once

#include <string_view>

#include "runtime/clip.h"

namespace beltsim {

// The tornado's turbine, which holds the card. Its table says when its head flashes.
class TregrountornadoPart : public Clip {
 private:
  static constexpr std::string_view kHeadOnCue = "headOn";
  static constexpr std::string_view kHeadOffCue = "headOff";
  static constexpr std::string_view kHeadLight = "overHead";

  void setUp() override {
    atCue(kHeadOnCue, [this] { child(kHeadLight).setVisible(true); });
    atCue(kHeadOffCue, [this] { child(kHeadLight).setVisible(false); });
  }
};

}  // namespace beltsim
