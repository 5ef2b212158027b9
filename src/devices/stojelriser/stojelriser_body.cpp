/*
 * Waits for two things, a card pushed into the slot and the riser inserted, and plays the
 * transformation when the second arrives. If that is the riser, insert() starts it; if it is the
 * card, the card holder calls playHenshinSound(). From then on the belt's shared flags drive the
 * rest: the attack button sets isFinish and the next turn of the dial spends it.
 */
#include "devices/stojelriser/stojelriser_body.h"

#include <utility>

#include "catalogue/card_names.h"

namespace beltsim {

void StojelriserBody::setUp() {
  child("activeButton").onTap([this] { onDockButton(); });
  child("areaRotate").onTap([this] { onRotate(); });
  child("buttonAttack").onTap([this] { onAttackButton(); });
  onEveryFrame([this] { showState(); });
}

void StojelriserBody::onDockButton() {
  if (isIndriver_) return takeOut();
  insert();
}

void StojelriserBody::insert() {
  isIndriver_ = true;
  parentStojelRiser().gotoAndPlay(label::kActive);
  // No card is waiting if none is pushed in or if the belt has already transformed, so putting the
  // riser back in later plays just the insert sound.
  if (!isCardWaiting()) {
    play(insertSound_);
    return;
  }
  stopAllSounds();
  // Set before the insert sound rather than after it, so that isCardWaiting() is false at once and
  // a turn of the dial meanwhile does not start the standby loop.
  member().isHenshin = true;
  play(insertSound_).thenDo([this] { playHenshinSound(); });
}

void StojelriserBody::takeOut() {
  isIndriver_ = false;
  parentStojelRiser().gotoAndPlay(label::kUnactive);
  play(outDriverSound_);
}

void StojelriserBody::onRotate() {
  activate("areaRotate.areaHand.activeButton");
  // A waiting card is tested first, so in that case the turn leaves isFinish as it is.
  if (isCardWaiting()) {
    stopAllSounds();
    play(standbySound_).thenLoop(standbyLoopSound_);
  } else if (std::exchange(member().isFinish, false)) {
    stopAllSounds();
    playFinalAttack();
  } else {
    play(attackSound_);
  }
}

void StojelriserBody::onAttackButton() {
  activate("finishButton");
  if (!member().isHenshin) return;
  stopAllSounds();
  member().isFinish = true;
  play(isPastHeroCard() ? heroArmingSound_ : otherArmingSound_).thenLoop(armedLoopSound_, kLongRepeats);
}

void StojelriserBody::playHenshinSound() {
  // Needed for the call from the card holder, which does not set the flag itself.
  member().isHenshin = true;
  lightStage(StageLight::kTransformation);
  if (slot().base() == card::kVostrel) {
    play(slot().card().vostrelFinalNameSound).then(voice(&CardRecord::vostrelFinalHenshinSound));
  } else if (slot().card().vostrelFinalNameSound) {
    play(goGoSound_)
        .then(voice(&CardRecord::vostrelFinalNameSound))
        .then(voice(&CardRecord::vostrelFinalHenshinSound))
        .then(endHenshinSound_);
  } else {
    // A card with no final name of its own is called by its finish name, followed by the shared
    // transformation voice.
    play(slot().card().vostrelFinishNameSound).then(henshinOtherSound_).then(endHenshinSound_);
  }
}

void StojelriserBody::playFinalAttack() {
  lightStage(StageLight::kFinish);
  parentStojelRiser().child("strike").gotoAndPlay("rise");
  // The call and the ending depend on the same field: a card with its own attack voice gets the
  // first ending, and one that falls back to its finish name gets the other.
  play(finalAttackCall())
      .then(slot().card().vostrelFinalAttackSound ? attackEndSound_ : attackEndOtherSound_);
}

// Without a card there is none, and the final attack is silent.
SoundHandle StojelriserBody::finalAttackCall() const {
  const SoundHandle ownAttack = slot().card().vostrelFinalAttackSound;
  return ownAttack ? ownAttack : slot().card().vostrelFinishNameSound;
}

void StojelriserBody::showState() const {
  child("toggleSign").gotoAndStop(label::activeIf(isIndriver_));
  child("hint").gotoAndStop(nextTap());
}

std::string_view StojelriserBody::nextTap() const {
  // Checked in the same order as in onRotate(), so that "spin" is not hinted while the dial would
  // only play the standby sound.
  if (isCardWaiting()) return isIndriver_ ? label::kNone : "dock";
  if (member().isFinish) return finalAttackCall() ? "spin" : label::kNone;
  return member().isHenshin ? "arm" : label::kNone;
}

}  // namespace beltsim
