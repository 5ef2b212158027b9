#pragma once

#include "runtime/clip.h"
#include "runtime/stage.h"
#include "shell/state/labels.h"

namespace beltsim {

// A decoration that lasts as long as a chain of voices does. It plays from "unactive", once, when they have
// ended or been stopped.
class VoiceFade : public Clip {
 private:
  void setUp() override {
    onEveryFrame([this] { showState(); });
  }
  void showState() {
    if (currentLabel() == label::kNone && !stage().sound().voice()) gotoAndPlay(label::kUnactive);
  }
};

}  // namespace beltsim
