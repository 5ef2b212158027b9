#pragma once

#include "driver/driver_unit.h"

namespace beltsim {

// A decoration on a unit that follows the belt: "none" at rest, "active" once it has transformed and "ready"
// while its finish is armed.
class UnitAura : public ToyClip {
 public:
  using ToyClip::ToyClip;

 private:
  void setUp() override;
  virtual const DriverUnit& unit() const { return ancestor<DriverUnit>(); }
  void showState();
};

}  // namespace beltsim
