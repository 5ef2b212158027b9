#pragma once

#include "shell/state/toy_clip.h"

namespace beltsim {

// A decoration on a unit that follows the belt: "none" at rest, "active" once it has transformed and "ready"
// while its finish is armed.
class UnitAura : public ToyClip {
 public:
  using ToyClip::ToyClip;

 private:
  void setUp() override;
  void followBelt();
};

}  // namespace beltsim
