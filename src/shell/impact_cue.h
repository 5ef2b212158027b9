#pragma once

#include "runtime/clip.h"

namespace beltsim {

// A decoration that keeps time with the music: it plays from "active" on the closing hit of each fanfare or
// finish. How soon that hit comes depends on the words before it, but it always rings out for about a second.
class ImpactCue : public Clip {
 private:
  void setUp() override;
  void showState();
  bool isRingingOut() const;
  virtual void onHit() {}

  bool wasRingingOut_ = false;
};

// The cue of a finish: its hit also shakes every rig on the stage.
class StrikeCue : public ImpactCue {
 private:
  void onHit() override;
};

}  // namespace beltsim
