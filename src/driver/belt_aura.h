#pragma once

#include "driver/main_driver.h"
#include "driver/units/unit_aura.h"

namespace beltsim {

// An aura that stands beside the main belt on its screen.
class BeltAura : public UnitAura {
 public:
  using UnitAura::UnitAura;

 private:
  const DriverUnit& unit() const override { return onScreen<MainDriver>("areaDriver").getUnitDriver(); }
};

}  // namespace beltsim
