#include "driver/units/unit_aura.h"

#include "driver/driver_unit.h"

namespace beltsim {

void UnitAura::setUp() {
  onEveryFrame([this] { followBelt(); });
}

void UnitAura::followBelt() {
  const FlagPair flags = ancestor<DriverUnit>().henshinFlagPair();
  if (!flags.isHenshin) return gotoAndStop(label::kNone);
  gotoAndStop(flags.isFinish ? label::kReady : label::kActive);
}

}  // namespace beltsim
