/*
 * Keeps two independent states, the number of cards fed in and whether the gun has been rotated,
 * and lets the trigger choose its shot from them. Rotation is looked at first, and its shot leaves
 * the count alone, so the cards can still be spent by the next pull. Feeding in a card cancels a
 * rotation.
 */
#include "devices/magnum/vostrel_magnum_gun.h"

#include <algorithm>
#include <array>
#include <utility>

#include "catalogue/categories.h"
#include "state/card_art.h"

namespace beltsim {
namespace {

struct Count {
  std::string_view label;  // also the strike's: it grows with the cards
  std::string_view heroFinisher;
  std::string_view otherFinisher;
};

// Label for the strike of a rotated shot, used with or without cards. The other strikes take their
// label from the count's row.
constexpr std::string_view kRideStrike = "ride";

// By the number of cards.
constexpr Count kCounts[] = {
    {label::kNone, {}, {}},
    {"one", "vostrelmagnumFinishOneSound", "vostrelMagnumTiltwomFinishOneSound"},
    {"two", "vostrelmagnumFinishTwoSound", "vostrelMagnumTiltwomFinishTwoSound"},
    {"three", "vostrelmagnumFinishThreeSound", "vostrelMagnumTiltwomFinishThreeSound"},
    {"max", "vostrelmagnumFinishMaximumSound", "vostrelMagnumTiltwomFinishMaximumSound"},
};

}  // namespace

void VostrelMagnumGun::setUp() {
  play(entrySound_);
  child("summonButton").onTap([this] { shell().openOtherMenu(requester::kMagnum); });
  child("rotateButton").onTap([this] { onRotate(); });
  child("overActiveButton").onTap([this] { onTrigger(); });
  child("gearButton").onTap([this] { activate("gearButton"); });
  onEveryFrame([this] { showState(); });
}

// A card for the gun counts as a transformation, for the belt and its add-ons too.
void VostrelMagnumGun::deliverOtherMenuCard(std::string_view name) {
  member().isHenshin = true;
  setPlayCard(name);
}

void VostrelMagnumGun::setPlayCard(std::string_view name) {
  stopAllSounds();
  isFinish_ = false;
  // The table has five rows, so the count stops at 4, the "max" row. A fifth card leaves it at 4
  // and keeps the index inside the table.
  numberPushCard_ = std::min(numberPushCard_ + 1, std::size(kCounts) - 1);
  activate("areaCard");
  showCardFace(child("loadedCard"), name);
  play(pushCardSound_)
      .then([this] { return member().itemOther.vostrelMagnumSound; })
      .thenLoop(pushCardLoopSound_);
}

void VostrelMagnumGun::onRotate() {
  activate("rotateButton");
  stopAllSounds();
  isFinish_ = true;
  // Only the sounds depend on the cards here. The flag is set either way, so the trigger fires a
  // finisher even from an empty gun.
  if (isFinishCard()) return play(attackRideSound_).thenLoop(attackRideLoopSound_);
  play(rotateSound_).thenLoop(rotateLoopSound_);
}

void VostrelMagnumGun::onTrigger() {
  activate("activeButton");
  stopAllSounds();
  // The flag is cleared as it is read, so one rotation gives one finisher. With two cards and a
  // rotation, the first pull fires the attack ride, and the second finds the count still at 2 and
  // fires the "two" finisher.
  if (std::exchange(isFinish_, false)) {
    return fireFinisher(isFinishCard() ? attackRideFinishSound_ : emptyFinishSound_, kRideStrike);
  }
  if (isFinishCard()) return fireCountFinisher();
  play(attackSound_);
  child("muzzle").gotoAndPlay("shot");
}

void VostrelMagnumGun::fireFinisher(SoundHandle finisher, std::string_view strike) {
  play(finisher);
  child("muzzle").gotoAndPlay(label::kFinish);
  child("strike").gotoAndPlay(strike);
  lightStage(StageLight::kFinish);
}

// The last card picked decides between the two voices.
void VostrelMagnumGun::fireCountFinisher() {
  // Takes the row of the old count and leaves zero behind. onTrigger() calls this only with at
  // least one card, since row 0 has no finisher keys.
  const Count& count = kCounts[std::exchange(numberPushCard_, 0)];
  const bool isHero = member().itemOther.originType == origin::kVostrel;
  fireFinisher(sound(isHero ? count.heroFinisher : count.otherFinisher), count.label);
  showCardFace(child("loadedCard"), kNoCard);
}

void VostrelMagnumGun::showState() const {
  child("count").gotoAndStop(kCounts[numberPushCard_].label);
  child("arming").gotoAndStop(label::activeIf(isFinish_));
}

}  // namespace beltsim
