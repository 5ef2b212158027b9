/*
 * Counts accepted scans and lets that count choose both the standby loop and the shot. Each frame
 * the hold count is advanced before the gauge is drawn, so the gauge shows the current frame.
 */
#include "devices/gun/tregroungun_weapon.h"

#include <algorithm>

namespace beltsim {

void TregroungunWeapon::setUp() {
  play(entrySound_);
  Clip& trigger = child("activeButtonOver");
  trigger.onPress([this] { onButtonDown(); });
  trigger.onRelease([this] { onButtonUp(); });
  onEveryFrame([this] {
    handleButtonHold();
    showState();
  });
}

void TregroungunWeapon::searchTregrounGunCard(std::string_view cardName) {
  const SoundHandle callOut = cardRules().findCardTregrounGun(cardName);
  // A card without a call-out leaves sounds and count as they were.
  if (!callOut) return;
  stopAllSounds();
  numberScan_ = std::min(numberScan_ + 1, kMostScans);
  play(scanMelodySound_);
  activate("cardScan");
  SoundChain scan = play(scanSound_);
  if (CardRules::isExistNumberTenCard(cardName)) scan.then(numberTenSound_);
  scan.then(callOut).thenLoop(level().standbyLoop);
}

// Nothing is stopped, so a scan that is still being called goes on beside the charge.
void TregroungunWeapon::handleButtonHold() {
  if (!numberGunAttack_.step() || !isTregrounGunFinish()) return;
  playLoop(chargeLoopSound_);
  lightBarrel();
}

void TregroungunWeapon::onButtonUp() {
  const int heldFrames = numberGunAttack_.release();
  // This return must come before level() is used: with no scans its index would be -1, which at()
  // rejects with an exception.
  if (!isTregrounGunFinish()) {
    activate("gunLed");
    fire(attackSound_);
    showMove();
    return;
  }
  stopAllSounds();
  if (heldFrames < kQuickShotFrames) lightBarrel();
  fire(level().shot);
  showFinisher();
  // Cleared last, because level() reads the count: after three scans the shot comes from index 2.
  numberScan_ = 0;
}

void TregroungunWeapon::fire(SoundHandle shot) {
  play(shot).thenDo([this] { rest("gunLed"); });
}

void TregroungunWeapon::lightBarrel() const {
  activate("gunLed");
  activate("cardPlay");
}

void TregroungunWeapon::showState() const {
  showStatus(false, isTregrounGunFinish());
  showCount("scanCount", numberScan_);
  showCount("gauge", numberGunAttack_.charge());
}

}  // namespace beltsim
