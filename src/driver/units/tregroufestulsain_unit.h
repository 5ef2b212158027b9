/*
 * Declares a belt unit that holds no mode or card of its own. The mode is read from the shared
 * member() and the moving parts belong to the core child, so the overrides here only choose what
 * to show or play.
 */
#pragma once

#include "driver/driver_unit.h"
#include "driver/units/tregroufestulsain_core.h"

namespace beltsim {

// The igniter: one unit with two sets of voices, for igniter mode and for burst mode.
class TregroufestulsainUnit : public DriverUnit {
 public:
  using DriverUnit::DriverUnit;

  // This may run at each opening, since the core itself sees to it that the boosters swing out
  // just once.
  void onBeltOpening() override { core().openWingFestulsain(); }
  std::string_view finishLook() const override { return isBurst() ? look::kBurst : look::kIgniter; }

  SoundHandle callCard(const CardSlot& slot) override;
  void idleLoop(Side side) override;
  void playHenshinSound(const MatchResult& match) override;
  void finishReadyLoop() override;
  void playFinishSound(const MatchResult& match) override;

 private:
  void setUp() override;
  TregroufestulsainCore& core() const { return child<TregroufestulsainCore>("tregroufestulsainUnit"); }
  // A new unitName that also means burst mode must be added here, or the unit would speak as the
  // igniter.
  bool isBurst() const { return member().unitName == unit::kGeskedamdriver; }
  void switchOn();
  void playHenshinSoundTregroufestulsain(const MatchResult& match);
  void playHenshinSoundGeskedamdriver(const MatchResult& match);
  bool hasClosingLine() const;
};

}  // namespace beltsim
