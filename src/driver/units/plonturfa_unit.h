#pragma once

#include "driver/driver_unit.h"
#include "driver/units/plonturfa_creature.h"

namespace beltsim {

// The rainbow unit. One tap wakes its creature and a second docks it; until then no card can be chosen.
// It empties the belt both when it goes on and when it comes off.
class PlonturfaUnit : public DriverUnit {
 public:
  using DriverUnit::DriverUnit;

  bool takesCards() const override { return creature().isDocked(); }
  std::string_view finishLook() const override {
    return member().isReadyFinish ? look::kRainbowFever : look::kRainbow;
  }
  void onAttached() override;
  void onRemoving() override { emptyBothSlots(); }
  void onBeltOpening() override { creature().openUrfaWing(); }

  SoundHandle callCard(const CardSlot& slot) override;
  void idleLoop(Side side) override;
  void playHenshinSound(const MatchResult& match) override;
  void finishReadyLoop() override;
  void playFinishSound(const MatchResult& match) override;

 private:
  void setUp() override;
  PlonturfaCreature& creature() const { return child<PlonturfaCreature>("urfaUnit"); }
  void onCreatureTap();
  void wake();
  void dock();
  void callCardsByName();
  SoundChain callIfHeld(const CardSlot& slot);
};

}  // namespace beltsim
