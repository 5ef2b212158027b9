#include "devices/stojelriser/stojelriser_body.h"

#include <utility>

#include "catalogue/card_names.h"

#include "devices/stojelriser/stojelriser_unit.h"

namespace beltsim {
namespace {

constexpr int kArmedLoopRepeats = 999;

}  // namespace

void StojelriserBody::setUp() {
  child("activeButton").onTap([this] { isIndriver_ ? takeOut() : insert(); });
  child("areaRotate").onTap([this] { onRotate(); });
  child("buttonAttack").onTap([this] { onAttackButton(); });
  onEveryFrame([this] { updateCues(); });
}

void StojelriserBody::insert() {
  isIndriver_ = true;
  ancestor<StojelriserUnit>().gotoAndPlay(label::kActive);
  if (!isCardWaiting()) {
    play(insertSound_);
    return;
  }
  stopAllSounds();
  member().isHenshin = true;
  play(insertSound_).thenDo([this] { playHenshinSound(); });
}

void StojelriserBody::takeOut() {
  isIndriver_ = false;
  ancestor<StojelriserUnit>().gotoAndPlay(label::kUnactive);
  play(outDriverSound_);
}

void StojelriserBody::onRotate() {
  activate("areaRotate.areaHand.activeButton");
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
  play(isPastHeroCard() ? heroArmingSound_ : otherArmingSound_).thenLoop(armedLoopSound_, kArmedLoopRepeats);
}

void StojelriserBody::playHenshinSound() {
  member().isHenshin = true;
  shell().lightStage(StageLight::kTransformation);
  if (slot().base == card::kVostrel) {
    play(slot().vostrelFinalNameSound).then(voice(&CardSlot::vostrelFinalHenshinSound));
  } else if (slot().vostrelFinalNameSound) {
    play(goGoSound_)
        .then(voice(&CardSlot::vostrelFinalNameSound))
        .then(voice(&CardSlot::vostrelFinalHenshinSound))
        .then(endHenshinSound_);
  } else {
    play(slot().vostrelFinishNameSound).then(henshinOtherSound_).then(endHenshinSound_);
  }
}

void StojelriserBody::playFinalAttack() {
  const SoundHandle ownAttack = slot().vostrelFinalAttackSound;
  shell().lightStage(StageLight::kFinish);
  play(ownAttack ? ownAttack : slot().vostrelFinishNameSound)
      .then(ownAttack ? attackEndSound_ : attackEndOtherSound_);
}

void StojelriserBody::updateCues() const {
  child("toggleSign").gotoAndStop(isIndriver_ ? label::kActive : label::kNone);
  child("cue").gotoAndStop(nextStep());
}

std::string_view StojelriserBody::nextStep() const {
  if (isCardWaiting()) return isIndriver_ ? label::kNone : "dock";
  if (member().isFinish) return "spin";
  return member().isHenshin ? "arm" : label::kNone;
}

}  // namespace beltsim
