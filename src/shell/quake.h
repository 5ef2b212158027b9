#pragma once

#include "runtime/clip.h"

namespace beltsim {

// A rig that a finish's blow shakes. Its children that should shake are placed with `waits` and a motion,
// which runs each time the rig is played from its first frame; so the shake never moves a tap area.
class Quake : public Clip {
 public:
  void shake() { gotoAndPlay(1); }
};

}  // namespace beltsim
