#pragma once

#include "runtime/clip.h"
#include "runtime/stage.h"
#include "state/labels.h"

namespace beltsim {

// A decoration that lasts as long as a chain of voices does. It plays from "unactive", once, when they have
// ended or been stopped.
class VoiceFade : public Clip {
 private:
  void setUp() override {
    stopsAtStart_ = stage().sound().stopCount();
    onEveryFrame([this] { showState(); });
  }
  void showState() {
    const bool isOver = !stage().sound().isVoicedSince(stopsAtStart_);
    if (isOver && currentLabel() == label::kNone) gotoAndPlay(label::kUnactive);
  }

  int stopsAtStart_ = 0;
};

}  // namespace beltsim
