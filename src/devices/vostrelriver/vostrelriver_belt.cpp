/*
 * Turns handle taps into opening and closing strokes and asks handleMove() what each one does. The
 * answer comes from the member's flags, which the strokes themselves change: opening raises
 * isHenshin and clears isFinish when it fires, closing raises isFinish when it arms. The hint asks
 * the same question every frame, so it and the tap agree. The left slot holds the card throughout,
 * and an add-on named in unitName keeps the handles from acting.
 */
#include "devices/vostrelriver/vostrelriver_belt.h"

#include "catalogue/card_names.h"
#include "runtime/stage.h"

namespace beltsim {
namespace {

constexpr std::string_view kHandles[] = {"activeLeftButton", "activeRightButton"};
constexpr std::string_view kHandleAreas[] = {"buttonLeftOver", "buttonRightOver"};

}  // namespace

void VostrelriverBelt::setUp() {
  takeHandleTaps(true);
  onEveryFrame([this] { showState(); });
}

// An unwired handle still covers what lies under it, so a tap on it then reaches nothing.
void VostrelriverBelt::takeHandleTaps(bool isTaking) {
  const Handler work = isTaking ? Handler([this] { playSoundCard(); }) : Handler();
  for (const std::string_view handle : kHandles) child(handle).onTap(work);
  for (const std::string_view area : kHandleAreas) child(area).onTap(work);
}

// Stops nothing: the old card's loop plays on until the new card is pushed.
void VostrelriverBelt::deliverBeltCard(std::string_view /*name*/, Side /*side*/) {
  if (member().unitName == unit::kStojelriser) {
    // Passing through none makes the riser's holder enter its open label anew, even if it already
    // stands there with the previous card.
    riserHolder().gotoAndStop(label::kNone);
    riserHolder().gotoAndStop(vostrel_holder::kOpen);
    return;
  }
  clearDataVostrel();
  areaVostrelDriver().areaCard().gotoAndStop(vostrel_holder::kBack);
}

void VostrelriverBelt::beltOutReset() {
  // The touch panel works without a card, so there is nothing to eject and its voices play on.
  if (member().unitName == unit::kWusral21) return;
  stopAllSounds();
  cardRules().clearDataCardLeft();
  if (member().unitName == unit::kStojelriser) {
    riserHolder().gotoAndStop(label::kNone);
  } else {
    clearDataVostrel();
  }
  // Played last, since stopAllSounds() above would cut it off.
  play(outCardSound_);
}

void VostrelriverBelt::clearDataVostrel() {
  areaVostrelDriver().reset();
  // A belt that is already closed would otherwise run its closing timeline again.
  if (isActiveZaiskbrir_) closeBelt();
}

void VostrelriverBelt::autoOpenVostrelriver() {
  // Only the handles and the flag change here; the body's timeline and the voices belong to
  // openBelt().
  for (const std::string_view handle : kHandles) activate(handle);
  isActiveZaiskbrir_ = true;
}

void VostrelriverBelt::changeUnitDriver(std::string_view unitKey) {
  child("areaUnit").replaceFirstChild(unitKey, "unitDriver");
}

void VostrelriverBelt::playSoundCard() {
  if (!member().unitName.empty() || !slot().indriver) return;
  stopAllSounds();
  if (!isActiveZaiskbrir_) return openBelt();
  // Read before isFinish is raised below, because the decision is made from the flags.
  const HandleMove move = handleMove(Stroke::kClosing);
  closeBelt();
  // A closing that does not arm ends in silence, as the sounds were stopped above.
  if (move != HandleMove::kArm) return;
  member().isFinish = true;
  play(attackRideSound_).thenLoop(attackRideLoopSound_);
}

HandleMove VostrelriverBelt::handleMove(Stroke stroke) const {
  return handleMoveOf(member().flags(), stroke);
}

void VostrelriverBelt::openBelt() {
  autoOpenVostrelriver();
  areaDriver().gotoAndPlay(label::kActive);
  playHenshinSound();
}

void VostrelriverBelt::closeBelt() {
  for (const std::string_view handle : kHandles) rest(handle);
  isActiveZaiskbrir_ = false;
  areaDriver().gotoAndPlay(label::kUnactive);
}

void VostrelriverBelt::playHenshinSound() {
  stopAllSounds();
  areaVostrelDriver().openDoors();
  // Taken before isHenshin is raised; afterwards the first opening would look like that of a belt
  // already transformed.
  const HandleMove move = handleMove(Stroke::kOpening);
  member().isHenshin = true;
  if (move == HandleMove::kTransform) return playTransformation();
  // Any other move just opens the belt without a voice.
  if (move != HandleMove::kFinish) return;
  // Cleared as the finisher fires, so the next one has to be armed by another closing.
  member().isFinish = false;
  playFinisher();
}

// The own hero's card alone, without a marker, goes without the calls around its voices.
void VostrelriverBelt::playTransformation() {
  lightStage(StageLight::kTransformation);
  const bool hasCalls = slot().name() != card::kVostrel;
  SoundChain steps = play(closeSound_);
  if (hasCalls) steps.then(gorgeousSound_);
  steps.then(voice(&CardRecord::vostrelNameSound)).then(voice(&CardRecord::vostrelHenshinSound));
  // Asked only when the card's own voices are over, so the card then in the slot decides; one of
  // another origin gets an empty handle in place of the end call. hasCalls, by contrast, is
  // settled when the chain is built.
  if (hasCalls) steps.then([this] { return isPastHeroCard() ? henshinEndSound_ : SoundHandle(); });
}

void VostrelriverBelt::playFinisher() {
  // The light, the beam and the look at the card all wait for the close sound to end. A card
  // without a finish name goes straight to the finish sound.
  play(closeSound_).thenDo([this] {
    lightStage(StageLight::kFinish);
    child("strike").gotoAndPlay("beam");
    SoundChain steps = chain();
    if (slot().card().vostrelFinishNameSound) steps.then(slot().card().vostrelFinishNameSound);
    steps.then(finishSound_);
  });
}

void VostrelriverBelt::showState() const { child("hint").gotoAndStop(nextTap()); }

// The holders and the add-ons have hints of their own.
std::string_view VostrelriverBelt::nextTap() const {
  if (slot().isEmpty() && member().unitName != unit::kWusral21) return "pick";
  if (!member().unitName.empty() || !slot().indriver) return label::kNone;
  // An open belt is not prompted until its voices are over. A closed one is, even while the loop
  // of a pushed card plays.
  if (isActiveZaiskbrir_ && stage().sound().voice()) return label::kNone;
  // A tap always reverses the belt, so an open one is asked about closing and a closed one about
  // opening.
  switch (handleMove(isActiveZaiskbrir_ ? Stroke::kClosing : Stroke::kOpening)) {
    case HandleMove::kTransform:
      return "transform";
    case HandleMove::kFinish:
      return label::kFinish;
    case HandleMove::kOpen:
      return "open";
    case HandleMove::kArm:
      return "close";
    case HandleMove::kClose:
      return label::kNone;
  }
  return label::kNone;
}

}  // namespace beltsim
