#include "devices/bimjixriver/bimjixriver_belt.h"

#include <algorithm>

#include "devices/bimjixriver/bimjixriver_slot.h"
#include "runtime/stage.h"

namespace beltsim {
namespace {

constexpr std::string_view kLever = "areaLever";
constexpr std::string_view kStrike = "strike";
// What the finish shows while the lever fires, before the strike.
constexpr std::string_view kCharge = "charge";
constexpr int kPushesToDrain = 4;
constexpr std::string_view kDrainWords = "drain";
constexpr std::string_view kFullWords = "full";

}  // namespace

void BimjixriverBelt::initBimjixriverBelt() {
  play(entrySound_);
  child(first_.slot).onTap([this] { onFirstSlot(); });
  child(second_.slot).onTap([this] { onSecondSlot(); });
  child("areaSelectCard2").onTap([this] { onSecondCardButton(); });
  child(kLever).onTap([this] { onLever(); });
  for (const Bay* bay : {&first_, &second_}) {
    child<BimjixriverSlot>(bay->slot).onPushedIn([this, bay] { changeCardInside(*bay); });
  }
  onEveryFrame([this] { showState(); });
}

// The sequence, the pushes and the views inside carry over to the new card.
void BimjixriverBelt::deliverBeltCard(std::string_view name, Side /*side*/) { startOver(name); }

// Every pick ends the transformation, but this one is made in the middle of it.
void BimjixriverBelt::deliverOtherMenuCard(std::string_view name) {
  member().isHenshin = true;
  cardRules().findInArray(name, second_.side);
  changeCardFace(second_, name);
}

// itemRight keeps its card, which is never read while the second slot shows none.
void BimjixriverBelt::beltOutReset() {
  stopAllSounds();
  cardRules().clearDataCardLeft();
  startOver(kNoCard);
  changeCardFaceInside(first_, kNoCard);
  changeCardFaceInside(second_, kNoCard);
  sequence_.clear();
  numberCard2Indriver_ = 0;
}

void BimjixriverBelt::onFirstSlot() {
  stopAllSounds();
  if (member().isHenshin) return;
  if (!first_.isScanCard) {
    sequence_.append(first_.existingSymbolInstanceName);
    return scan(first_);
  }
  member().itemLeft.indriver = true;
  activate(first_.slot);
  play(pushSound_).thenLoop([this] { return sound(sequence_.numberReadyScan1().standbyLoop); });
}

void BimjixriverBelt::onSecondSlot() {
  if (member().isFinish || !member().isHenshin || !second_.hasCard()) return;
  stopAllSounds();
  if (!second_.isScanCard) return scan(second_);
  ++numberCard2Indriver_;
  activate(second_.slot);
  play(drainSound_).then([this] { return member().itemRight.card().bimjixHenshinSound; });
}

void BimjixriverBelt::onSecondCardButton() {
  if (member().isFinish || !member().isHenshin) return;
  changeCardFace(second_, kNoCard);
  shell().openOtherMenu(requester::kSecondSlot);
  shell().showMenuPage(member().menuSelect);
}

void BimjixriverBelt::onLever() {
  stopAllSounds();
  const std::optional<HandleMove> move = leverMove();
  if (!move) return;
  if (move == HandleMove::kArm) {
    armFinisher();
  } else if (move == HandleMove::kTransform) {
    transformBelt();
  } else if (move == HandleMove::kFinish) {
    fireFinisher();
  }
  isOpenLever_ = !isOpenLever_;
  child(kLever).gotoAndPlay(isOpenLever_ ? label::kActive : label::kUnactive);
}

std::optional<HandleMove> BimjixriverBelt::leverMove() const {
  if (!member().itemLeft.indriver) return std::nullopt;
  // Shut, it works as a belt's handles open; open, it arms a transformed belt on every pull, armed or not.
  if (!isOpenLever_) return handleMoveOf(member().flags(), Stroke::kOpening);
  return member().isHenshin ? std::optional(HandleMove::kArm) : std::nullopt;
}

void BimjixriverBelt::scan(Bay& bay) {
  child(bay.slot).gotoAndPlay(label::kReady);
  bay.isScanCard = true;
  play(scanSound_)
      .then([this, &bay] { return member().slot(bay.side).card().bimjixNameSound; })
      .thenLoop(scannedLoopSound_);
}

void BimjixriverBelt::transformBelt() {
  member().isHenshin = true;
  play(leverSound_)
      .thenDo([this] {
        numberCard2Indriver_ = 0;
        lightUp(StageLight::kTransformation);
      })
      .then([this] { return sound(sequence_.numberReadyScan1().henshin); });
}

void BimjixriverBelt::armFinisher() {
  member().isFinish = true;
  if (!second_.hasCard()) return play(armSound_).thenLoop(armedLoopSound_, kLongRepeats);
  play(secondArmSound_).thenLoop([this] {
    return isDrained() ? drainedArmedLoopSound_ : secondArmedLoopSound_;
  });
}

void BimjixriverBelt::fireFinisher() {
  member().isFinish = false;
  const bool hasSecond = second_.hasCard();
  activate(kCharge);
  play(hasSecond ? secondFireSound_ : leverSound_)
      .thenDo([this, hasSecond] {
        lightUp(StageLight::kFinish);
        child(kStrike).gotoAndPlay(strikeOf(hasSecond));
      })
      .then([this, hasSecond] {
        const Finishers& finishers = sequence_.numberReadyScan1().finishers;
        if (!hasSecond) return sound(finishers.alone);
        return sound(isDrained() ? finishers.drained : finishers.withSecond);
      });
}

// Closes the lever and leaves this card, unscanned, as the only one in the slots.
void BimjixriverBelt::startOver(std::string_view name) {
  changeCardFace(second_, kNoCard);
  rest(kLever);
  rest("areaLed");
  rest("outburst");
  rest(kCharge);
  rest(kStrike);
  isOpenLever_ = false;
  changeCardFace(first_, name);
}

// A card must already have been looked up into the slot of the bay's side.
void BimjixriverBelt::changeCardFace(Bay& bay, std::string_view name) {
  bay.isScanCard = false;
  rest(bay.slot);
  if (!showFace(bay.slot, name, bay.faceError)) return;
  const CardSlot& slot = member().slot(bay.side);
  bay.existingSymbolInstanceName = name == kNoCard ? kNoCard : slot.base();
  bay.originNameCard = name == kNoCard ? kNoCard : slot.name();
}

void BimjixriverBelt::changeCardInside(const Bay& bay) {
  changeCardFaceInside(bay, bay.originNameCard);
  activate(bay.inside);
}

void BimjixriverBelt::changeCardFaceInside(const Bay& bay, std::string_view name) {
  showFace(bay.inside, name, bay.insideError);
}

bool BimjixriverBelt::showFace(std::string_view holder, std::string_view name, std::string_view errorPrefix) {
  return stage().log().guard(errorPrefix, [&] { showCardFace(child(holder).child("ridecard"), name); });
}

bool BimjixriverBelt::isDrained() const { return numberCard2Indriver_ >= kPushesToDrain; }

// The more the second card has been pushed, the harder the blow.
std::string_view BimjixriverBelt::strikeOf(bool hasSecond) const {
  if (!hasSecond) return "slash";
  return isDrained() ? "sacrifice" : "rain";
}

void BimjixriverBelt::lightUp(StageLight light) {
  lightStage(light);
  child("outburst").gotoAndPlay(labelOf(light));
}

void BimjixriverBelt::showState() const {
  child("face").gotoAndStop(mood());
  child("wings").gotoAndStop(mood());
  child("sequenceLamps").gotoAndStop(sequence_.numberReadyScan1().name);
  child("pushLamps").gotoAndStop(1 + std::min(numberCard2Indriver_, kPushesToDrain));
  Clip& hint = child("hint");
  hint.gotoAndStop(nextTap());
  if (Clip* words = hint.findChild("words")) words->gotoAndStop(isDrained() ? kFullWords : kDrainWords);
}

std::string_view BimjixriverBelt::mood() const {
  if (member().isFinish) return "armed";
  if (member().isHenshin) return "awake";
  return first_.isScanCard ? "watching" : label::kNone;
}

// Once transformed, the lever arms while the second card is fed; the labels that say so also lead to that
// card.
std::string_view BimjixriverBelt::nextTap() const {
  const std::optional<HandleMove> lever = leverMove();
  if (lever == HandleMove::kFinish) return "fire";
  if (lever == HandleMove::kArm) {
    if (!second_.hasCard()) return "pickSecond";
    return second_.isScanCard ? "drain" : "scanSecond";
  }
  if (lever == HandleMove::kTransform) return "transform";
  if (!first_.hasCard()) return "pick";
  return first_.isScanCard ? "push" : "scan";
}

}  // namespace beltsim
