#pragma once

#include "driver/units/bomiku_unit.h"
#include "state/toy_clip.h"

namespace beltsim {

// The line unit's signal, which puts the troultdil piece on and takes it off by turns.
class XtroultdilButton : public ToyClip {
 public:
  using ToyClip::ToyClip;

 private:
  void setUp() override;
  BomikuUnit& bomikuParent() const { return ancestor<BomikuUnit>(); }
};

}  // namespace beltsim
