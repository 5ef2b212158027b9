#pragma once

#include <array>
#include <string_view>

#include "devices/weapon/hold_count.h"
#include "devices/weapon/weapon.h"
#include "state/card_receiver.h"

namespace beltsim {

// The gun. It scans one card after another and keeps none of them; letting go of the trigger fires a shot
// that is the bigger the more were scanned. Holding the trigger of an armed gun charges it.
class TregroungunWeapon : public Weapon, public CardReceiver {
 public:
  using Weapon::Weapon;

  void deliverOtherMenuCard(std::string_view name) override { searchTregrounGunCard(name); }

 private:
  // The sounds that go with a number of scans.
  struct Level {
    SoundHandle standbyLoop;
    SoundHandle shot;
  };

  static constexpr int kMostScans = 3;  // further scans change nothing
  static constexpr int kChargeFrames = 10;
  static constexpr int kQuickShotFrames = 4;

  void setUp() override;
  void searchTregrounGunCard(std::string_view cardName);
  void onButtonDown() { numberGunAttack_.press(); }
  void handleButtonHold();
  void onButtonUp();
  void fire(SoundHandle shot);
  void lightBarrel() const;
  void showState() const;

  bool isTregrounGunFinish() const { return numberScan_ > 0; }
  const Level& level() const { return levels_.at(static_cast<std::size_t>(numberScan_ - 1)); }

  const SoundHandle entrySound_ = sound("tregrounGunSound");
  const SoundHandle scanSound_ = sound("tregrounGunScanSound");
  const SoundHandle scanMelodySound_ = sound("tregrounGunScanMelodySound");
  const SoundHandle numberTenSound_ = sound("number10Sound");
  const SoundHandle chargeLoopSound_ = sound("tregrounGunLoopAttackSound");
  const SoundHandle attackSound_ = sound("tregrounGunAttackSound");
  const std::array<Level, kMostScans> levels_ = {{
      {sound("tregrounGunLoop1Sound"), sound("tregrounGunBusterSound")},
      {sound("tregrounGunLoop2Sound"), sound("tregrounGunTwinBusterSound")},
      {sound("tregrounGunLoop3Sound"), sound("tregrounGunGoGoGoTregrougeBusterSound")},
  }};

  int numberScan_ = 0;  // since the last shot
  HoldCount numberGunAttack_{kChargeFrames};
};

}  // namespace beltsim
