#include "devices/geskedamrusher/geskedamrusher_belt.h"

#include <utility>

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
  if (!member().isHenshin || !member().itemLeft.indriver || member().isFinish) return;
  stopAllSounds();
  member().isFinish = true;
  play(scrapSound_).thenLoop(scrapLoopSound_);
}

void GeskedamrusherBelt::onActionButton() {
  stopAllSounds();
  activate(kActionButton);
  if (canTransform()) return transformBelt();
  if (std::exchange(member().isFinish, false)) {
    play(breakSound_);
    child(kExhaust).gotoAndPlay(kLongBlast);
    child("strike").gotoAndPlay("ram");
    lightStage(StageLight::kFinish);
  } else {
    play(attackSound_);
    activate(kExhaust);
  }
}

void GeskedamrusherBelt::transformBelt() {
  const GeskedamrusherVoices* voices = cardBase().chooseVoices();
  if (voices == nullptr) return;
  play(sound(voices->henshin)).then(voices->hasClosingLine ? closingLine_ : SoundHandle());
  member().isHenshin = true;
  child(kExhaust).gotoAndPlay(kLongBlast);
  lightStage(StageLight::kTransformation);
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

// ACTION transforms whether the mode lever is open or shut. A tap on the empty base counts as a card pushed
// in, and one whose voices are those of the origin that the slot still remembers.
std::string_view GeskedamrusherBelt::nextTap() const {
  if (canTransform()) {
    if (cardBase().voices() != nullptr) return "transform";
    return member().itemLeft.isEmpty() ? "pick" : "push";
  }
  if (member().isFinish) return "fire";
  if (member().isHenshin) return "arm";
  return member().itemLeft.isEmpty() ? "pick" : "push";
}

}  // namespace beltsim
