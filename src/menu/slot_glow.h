#pragma once

#include "shell/state/toy_clip.h"

namespace beltsim {

// The light behind a slot button, which beckons for as long as the slot is empty.
class SlotGlow : public ToyClip {
 public:
  SlotGlow(Shell& shell, Side side) : ToyClip(shell), side_(side) {}

 private:
  void setUp() override {
    onEveryFrame([this] { gotoAndStop(member().slot(side_).isEmpty() ? label::kActive : label::kNone); });
  }

  const Side side_;
};

}  // namespace beltsim
