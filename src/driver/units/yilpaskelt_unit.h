#pragma once

#include "driver/driver_unit.h"
#include "driver/units/yilpaskelt_core.h"

namespace beltsim {

// The winged ring. It starts with empty slots, and has no finish-ready loop of its own: whatever its ring
// has started plays on while the finish is armed.
class YilpaskeltUnit : public DriverUnit {
 public:
  using DriverUnit::DriverUnit;

  bool isModeSpecial() const override { return core().isModeSpecial(); }
  bool isSilencedByArming() const override { return false; }
  std::string_view finishLook() const override {
    return core().isHyperLink() ? look::kRingLinked : look::kRing;
  }
  void onAttached() override;
  void onBeltOpening() override;

  SoundHandle callCard(const CardSlot& slot) override;
  void idleLoop(Side side) override;
  void playHenshinSound(const MatchResult& match) override;
  void finishReadyLoop() override {}
  void playFinishSound(const MatchResult& match) override;

 private:
  void setUp() override;
  YilpaskeltCore& core() const { return child<YilpaskeltCore>("yilpaskeltUnit"); }
};

}  // namespace beltsim
