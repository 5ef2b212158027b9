#pragma once

#include "runtime/clip.h"

namespace beltsim {

// The tornado's turbine, which holds the card. Its table says when its head flashes.
class TregrountornadoPart : public Clip {
 private:
  void setUp() override {
    atCue("headOn", [this] { child("overHead").setVisible(true); });
    atCue("headOff", [this] { child("overHead").setVisible(false); });
  }
};

}  // namespace beltsim
