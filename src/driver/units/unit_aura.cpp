/*
 * Reads the unit's flag pair on every frame; without isHenshin the look is none, even if isFinish
 * is set.
 */
#include "driver/units/unit_aura.h"

namespace beltsim {

void UnitAura::setUp() {
  onEveryFrame([this] { showState(); });
}

void UnitAura::showState() {
  const FlagPair flags = unit().henshinFlagPair();
  if (!flags.isHenshin) return gotoAndStop(label::kNone);
  gotoAndStop(flags.isFinish ? label::kReady : label::kActive);
}

}  // namespace beltsim
