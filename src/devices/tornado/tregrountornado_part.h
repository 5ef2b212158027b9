#pragma once

#include "runtime/clip.h"

namespace beltsim {

// The tornado's turbine, which holds the card. One run of its animation flashes its head three times.
class TregrountornadoPart : public Clip {
 private:
  void setUp() override {
    for (const int frame : {4, 14, 24}) atFrame(frame, [this] { child("overHead").setVisible(true); });
    for (const int frame : {1, 9, 19, 29}) atFrame(frame, [this] { child("overHead").setVisible(false); });
  }
};

}  // namespace beltsim
