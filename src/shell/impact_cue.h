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

  bool wasRingingOut_ = false;
};

}  // namespace beltsim
