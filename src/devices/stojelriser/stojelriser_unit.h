#pragma once

#include "state/toy_clip.h"

namespace beltsim {

// The clip that carries the riser into the belt and out again, and turns its dial on the way.
class StojelriserUnit : public ToyClip {
 public:
  using ToyClip::ToyClip;

 private:
  // The riser has lifted clear of the belt.
  static constexpr std::string_view kClear = "clear";

  void setUp() override {
    atLabel(label::kActive, [this] { activate("areaRotate"); });
    atCue(kClear, [this] { rest("areaRotate"); });
  }
};

}  // namespace beltsim
