#pragma once

#include "shell/state/toy_clip.h"

namespace beltsim {

// The clip that carries the riser into the belt and out again, and turns its dial on the way.
class StojelriserUnit : public ToyClip {
 public:
  using ToyClip::ToyClip;

 private:
  static constexpr int kLiftedClearFrame = 14;

  void setUp() override {
    atLabel(label::kActive, [this] { activate("areaRotate"); });
    atFrame(kLiftedClearFrame, [this] { rest("areaRotate"); });
  }
};

}  // namespace beltsim
