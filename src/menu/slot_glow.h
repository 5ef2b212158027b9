#pragma once

#include "state/toy_clip.h"

namespace beltsim {

// The light behind a slot button, which beckons for as long as the slot is empty.
class SlotGlow : public ToyClip {
 public:
  SlotGlow(Shell& shell, Side side) : ToyClip(shell), side_(side) {}

 private:
  void setUp() override {
    onEveryFrame([this] { showState(); });
  }
  void showState() { gotoAndStop(label::activeIf(member().slot(side_).isEmpty())); }

  const Side side_;
};

}  // namespace beltsim
