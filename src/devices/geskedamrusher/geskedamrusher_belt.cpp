#include "devices/geskedamrusher/geskedamrusher_belt.h"

#include "catalogue/categories.h"
#include "state/card_art.h"

namespace beltsim {
namespace {

constexpr std::string_view kGrip = "changeModeButton";
constexpr std::string_view kActionButton = "changemodeRB.activeButton";
constexpr std::string_view kExhaust = "exhaust";
constexpr std::string_view kLongBlast = "blast";
constexpr std::string_view kMovedByLever[] = {"changeMode", kGrip, "gesBaseInside"};

}  // namespace

void GeskedamrusherBelt::initGeskedamrusherBelt() {
  child(kGrip).onTap([this] { onModeLever(); });
  child("finishButton").onTap([this] { onFinishButton(); });
  child(kActionButton).onTap([this] { onActionButton(); });
  onEveryFrame([this] { showState(); });
}

void GeskedamrusherBelt::deliverBeltCard(std::string_view name, Side /*side*/) {
  cardBase().changeCardFace(name);
}

// The mode lever stays as it is.
void GeskedamrusherBelt::beltOutReset() {
  stopAllSounds();
  cardRules().clearDataCardLeft();
  cardBase().changeCardFace(kNoCard);
  rest(kExhaust);
  play(outSound_);
}

void GeskedamrusherBelt::onModeLever() {
  stopAllSounds();
  isOpen_ = !isOpen_;
  for (const std::string_view part : kMovedByLever) setActive(part, isOpen_);
  if (isOpen_) {
    play(openSound_);
  } else {
    play(closeSound_).thenLoop([this] { return standbyLoop(); }, kLongRepeats);
  }
}

void GeskedamrusherBelt::onFinishButton() {
  if (nextMove() != Move::kArm) return;
  stopAllSounds();
  member().isFinish = true;
  play(scrapSound_).thenLoop(scrapLoopSound_);
}

void GeskedamrusherBelt::onActionButton() {
  stopAllSounds();
  activate(kActionButton);
  switch (nextMove()) {
    case Move::kTransform:
    case Move::kVoiceless:  // which only logs the origin that has no voices
      return transformBelt();
    case Move::kFire:
      return fireFinisher();
    case Move::kArm:
    case Move::kAttack:
      return attack();
  }
}

// ACTION transforms whether the mode lever is open or shut. A tap on the empty base counts as a card pushed
// in, and one whose voices are those of the origin that the slot still remembers. An armed finisher outlasts
// an eject, and fires before the card is pushed in again.
GeskedamrusherBelt::Move GeskedamrusherBelt::nextMove() const {
  if (canTransform()) return cardBase().voices() != nullptr ? Move::kTransform : Move::kVoiceless;
  if (member().isFinish) return Move::kFire;
  if (member().isHenshin && member().itemLeft.indriver) return Move::kArm;
  return Move::kAttack;
}

void GeskedamrusherBelt::transformBelt() {
  const GeskedamrusherVoices* voices = cardBase().chooseVoices();
  if (voices == nullptr) return;
  play(sound(voices->henshin)).then(voices->hasClosingLine ? closingLine_ : SoundHandle());
  member().isHenshin = true;
  child(kExhaust).gotoAndPlay(kLongBlast);
  lightStage(StageLight::kTransformation);
}

void GeskedamrusherBelt::fireFinisher() {
  member().isFinish = false;
  play(breakSound_);
  child(kExhaust).gotoAndPlay(kLongBlast);
  child("strike").gotoAndPlay("ram");
  lightStage(StageLight::kFinish);
}

void GeskedamrusherBelt::attack() {
  play(attackSound_);
  activate(kExhaust);
}

SoundHandle GeskedamrusherBelt::standbyLoop() const {
  if (!canTransform()) return {};
  if (!cardBase().isOther()) return plainLoopSound_;
  return member().itemLeft.originType() == category::kOccult ? occultLoopSound_ : otherLoopSound_;
}

void GeskedamrusherBelt::showState() const {
  child("engine").gotoAndStop(revs());
  child("burners").gotoAndStop(revs());
  child("hint").gotoAndStop(nextTap());
}

std::string_view GeskedamrusherBelt::revs() const {
  if (member().isFinish) return "redline";
  if (member().isHenshin) return "running";
  return member().itemLeft.indriver ? "idling" : label::kNone;
}

// Where neither button does more than attack or try in vain, the card is the thing to tap.
std::string_view GeskedamrusherBelt::nextTap() const {
  switch (nextMove()) {
    case Move::kTransform:
      return "transform";
    case Move::kFire:
      return "fire";
    case Move::kArm:
      return "arm";
    case Move::kVoiceless:
    case Move::kAttack:
      break;
  }
  return member().itemLeft.isEmpty() ? "pick" : "push";
}

}  // namespace beltsim
