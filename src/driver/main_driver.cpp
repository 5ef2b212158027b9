/*
 * Turns a tap on the handles into one move and carries it through the holders, LEDs, stage and
 * voices. A tap flips the open state, throws out a card that was only chosen, and then reads the
 * flags through the unit to transform, arm, fire or do no more. The later steps hang on thenDo
 * callbacks, which run when a chime or voice has ended, and there the unit adds its own sounds.
 * The flags live both in member() and in the belt, and the moves here write both. The pull hint is
 * worked out from the same state on every frame.
 */
#include "driver/main_driver.h"

#include <array>

#include "catalogue/markers.h"
#include "driver/finish_show.h"
#include "driver/led_labels.h"
#include "runtime/stage.h"

namespace beltsim {
namespace {

constexpr std::string_view kDaybreak = "daybreak";
constexpr std::string_view kCloseHint = "close";
constexpr std::string_view kHolderRise = "rise";
constexpr std::string_view kFinishShow = "areaFinish";
constexpr std::array kSkinnedParts = {"tregrounriverLid", "activeLeftButton.activeButton",
                                      "activeRightButton.activeButton", "tregroArrow.arrowLeft",
                                      "tregroArrow.arrowRight"};
constexpr std::array kMovingParts = {"activeLeftButton", "activeRightButton", "tregroArrow"};
constexpr std::array kHandleAreas = {"activeLeftHiddenButton", "activeRightHiddenButton"};

// The sword knows a card under these markers only; under any other it is a stranger.
constexpr std::array kSwordMarkers = {marker::kUR, marker::kPR, marker::kEX, marker::kDB};

}  // namespace

void MainDriver::initDriver() {
  for (const char* area : kHandleAreas) {
    child(area).onTap([this] {
      // With two cards chosen and neither pushed in, the tap is ignored. With one, it goes
      // through, and the move that follows throws that card out.
      if (!member().itemLeft.isChosen() || !member().itemRight.isChosen()) openCloseHandDriver();
    });
  }
  changeDaybreakSkin(shell().isDaybreak());
  onEveryFrame([this] { showState(); });
}

DriverUnit& MainDriver::getUnitDriver() const { return child<DriverUnit>("areaUnit.unitDriver"); }

void MainDriver::changeUnitDriver(std::string_view symbolName) {
  getUnitDriver().onRemoving();
  // The old unit hears onRemoving() while it is still in place. The new one takes over the same
  // child name, so it has to be looked up again before it hears onAttached().
  child("areaUnit").replaceFirstChild(symbolName, "unitDriver");
  getUnitDriver().onAttached();
}

CardHolder& MainDriver::holder(Side side) const {
  return child<CardHolder>(bySide(side, "areaCardLeft", "areaCardRight"));
}

void MainDriver::deliverBeltCard(std::string_view /*name*/, Side side) {
  driverRearm();
  clearAllLed();
  // Going through "none" makes the holder leave its label before it enters "ready", even if it
  // stood there already.
  holder(side).gotoAndStop(label::kNone);
  holder(side).gotoAndStop(label::kReady);
  getUnitDriver().onCardDelivered();
  shell().setSlotButton(side, label::kRemove);
}

void MainDriver::driverRearm() {
  member().isHenshin = member().isFinish = false;
  otherItemHenshin_ = otherItemFinish_ = false;
  autoCloseDriver();
}

// Bypasses openCloseHandDriver(), so this closing neither arms a finish nor throws out a chosen
// card.
void MainDriver::autoCloseDriver() {
  showHandles(false);
  sendInsertedHoldersTo(CardHolder::kIndriver);
}

void MainDriver::clearAllLed() const {
  slotLed(Side::kRight).gotoAndStop(label::kNone);
  slotLed(Side::kLeft).gotoAndStop(label::kNone);
  areaLed().gotoAndStop(label::kNone);
}

void MainDriver::emptySlot(Side side) {
  cardRules().clearDataCard(side);
  holder(side).gotoAndStop(label::kNone);
  shell().setSlotButton(side, label::kNone);
}

void MainDriver::changeDaybreakSkin(bool isOn) {
  for (const char* part : kSkinnedParts) child(part).gotoAndStop(isOn ? kDaybreak : label::kNone);
}

void MainDriver::setTiltwomToTregroupaslouk(std::string_view name) {
  tiltwomNameTregropaslouk_ = stripMarkers(name, kSwordMarkers);
}

bool MainDriver::isExistOneCardIndriver() const {
  return member().hasCardIn() && (member().itemLeft.isEmpty() || member().itemRight.isEmpty());
}

void MainDriver::openCloseHandDriver() {
  if (openDriver_) {
    // showHandles() has already flipped openDriver_ by the time either move is worked out, so
    // those methods name their stroke themselves. Only nextHandleMove() may derive it from
    // openDriver_, because it looks ahead to the next tap.
    showHandles(false);
    playCardTiltwomFinishLoop();
  } else {
    getUnitDriver().onBeltOpening();
    showHandles(true);
    playCardTiltwomHenshinAndFinish();
  }
}

HandleMove MainDriver::nextHandleMove() const {
  return handleMove(openDriver_ ? Stroke::kClosing : Stroke::kOpening);
}

HandleMove MainDriver::handleMove(Stroke stroke) const {
  return handleMoveOf(getUnitDriver().henshinFlagPair(), stroke);
}

// An opening transforms, or else fires a finish that is armed.
void MainDriver::playCardTiltwomHenshinAndFinish() {
  const DriverUnit& unit = getUnitDriver();
  // The card is thrown out before the flags are read, since emptying a slot clears the shared
  // pair. A pull that threw one out goes on with a blank match, even if the other slot holds a
  // card.
  const MatchResult match =
      discardChosenCard() ? MatchResult() : cardRules().checkMatchSound(unit.isModeSpecial());
  clearAllLed();
  const HandleMove move = handleMove(Stroke::kOpening);
  if (move == HandleMove::kTransform) return transformBelt(match);
  if (move != HandleMove::kFinish) return;
  stopAllSounds();
  // Disarmed before the show starts, so the unit hears onArmed(false) before its finishLook() is
  // read, and another finish needs another closing.
  setArmed(false);
  playFinishSoundTregrounriver(match);
}

void MainDriver::transformBelt(const MatchResult& match) {
  stopAllSounds();
  // A unit that refuses still has the sounds stopped and the LEDs cleared, but no flag is set and
  // no holder moves.
  if (!getUnitDriver().canTransform()) return;
  sendInsertedHoldersTo(label::kActive);
  member().isHenshin = otherItemHenshin_ = true;
  // Kept because the crest reads it when it is set up, and the match itself is not stored.
  pairLook_ = pairLookOf(match);
  areaLed().gotoAndPlay(led::kActiveComplete);
  lightStage(StageLight::kTransformation);
  getUnitDriver().playHenshinSound(match);
}

// The same order as the transformation's preamble takes.
std::string_view MainDriver::pairLookOf(const MatchResult& match) const {
  if (!match.isBestMatch) return label::kNone;
  if (match.isFantaCosmic) return look::kCosmic;
  return cardRules().isExistNumberTenCard() ? look::kNumberTen : look::kBestMatch;
}

// Also called by BomikuUnit::playHenshinSound(), when a pull that transforms is to be heard as a
// finish. The show starts with the chime, while the LED, the stage light and the unit's voice wait
// for its end. The match is captured by value, since the caller's may be gone by then.
void MainDriver::playFinishSoundTregrounriver(const MatchResult& match) {
  sendInsertedHoldersTo(label::kActive);
  showFinish(getUnitDriver().finishLook());
  play(tregroDriverActiveSound_).thenDo([this, match] {
    areaLed().gotoAndPlay(label::kFinish);
    lightStage(StageLight::kFinish);
    getUnitDriver().playFinishSound(match);
  });
}

// The cards pour their power into the belt instead of rising, and the stage plays the move.
void MainDriver::showFinish(std::string_view look) {
  for (const Side side : kSides) {
    if (member().slot(side).indriver) holder(side).child(kHolderRise).gotoAndStop(label::kFinish);
  }
  onScreen<FinishShow>(kFinishShow).play(look);
}

// A closing after a transformation arms the finish.
void MainDriver::playCardTiltwomFinishLoop() {
  discardChosenCard();
  clearAllLed();
  // Any other closing, such as one before a transformation, ends here with the handles shut and
  // the LEDs out.
  if (handleMove(Stroke::kClosing) != HandleMove::kArm) return;
  sendInsertedHoldersTo(CardHolder::kIndriver);
  areaLed().gotoAndPlay(led::kFinishReady);
  setArmed(true);
  // Stopping comes before the chime, which would otherwise be cut off too. A unit that answers
  // false keeps its sounds running under it.
  if (getUnitDriver().isSilencedByArming()) stopAllSounds();
  play(tregroDriverNoneActiveSound_).thenDo([this] {
    areaLed().gotoAndPlay(led::kFinishLoop2);
    getUnitDriver().finishReadyLoop();
  });
}

// Working the handles throws out one card that was never pushed in.
bool MainDriver::discardChosenCard() {
  for (const Side side : kSides) {
    if (!member().slot(side).isChosen()) continue;
    emptySlot(side);
    return true;
  }
  return false;
}

// Keeps three records in step: the shared flag, the belt's own flag and whatever the unit notes in
// onArmed().
void MainDriver::setArmed(bool isArmed) {
  member().isFinish = otherItemFinish_ = isArmed;
  getUnitDriver().onArmed(isArmed);
}

void MainDriver::showHandles(bool isOpen) {
  // The one place that changes openDriver_, so that the flag and the parts on screen agree.
  openDriver_ = isOpen;
  for (const char* part : kMovingParts) setActive(part, isOpen);
  for (const char* area : kHandleAreas) child(area).gotoAndStop(label::activeIf(isOpen));
}

void MainDriver::sendInsertedHoldersTo(std::string_view label) {
  for (const Side side : kSides) {
    if (member().slot(side).indriver) holder(side).gotoAndStop(label);
  }
}

void MainDriver::playSoundLoop(SoundHandle voice, Side side) {
  play(voice).thenDo([this, side] {
    holder(side).onVoiceEnded();
    // If the other card is still speaking, its own callback starts the loop instead. Say the right
    // card goes in while the left one speaks: the left voice ends and starts nothing, then the
    // right one ends and the loop starts with the right side.
    if (!holder(opposite(side)).isActiveLed()) startIdleLoop(side);
  });
}

void MainDriver::startIdleLoop(Side side) {
  getUnitDriver().idleLoop(side);
  // The speaker's slot is checked too, as its card may have been taken out while the voice ran. In
  // that case, or with no card in across from it, this side's LED lights alone.
  if (member().slot(side).isEmpty() || !member().slot(opposite(side)).indriver) {
    slotLed(side).gotoAndPlay(label::kReady);
    return;
  }
  // Both cards are in: the right slot lights first.
  for (const Side lit : {Side::kRight, Side::kLeft}) slotLed(lit).gotoAndPlay(label::kReady);
}

void MainDriver::showState() const {
  const bool isCardWaiting = member().itemLeft.isChosen() || member().itemRight.isChosen();
  // Voices hide the hint only while the belt is open; a closed belt shows it over an idle loop.
  const bool isPerforming = openDriver_ && stage().sound().voice();
  const bool wantsHandles = !isCardWaiting && !isPerforming && getUnitDriver().canTransform();
  const std::string_view move = openDriver_ ? kCloseHint : label::kActive;
  Clip& pullHint = child("pullHint");
  pullHint.gotoAndStop(wantsHandles ? move : label::kNone);
  // Looked up after the label is set, and may be absent, since not every label need hold the
  // words.
  if (Clip* words = pullHint.findChild("words")) words->gotoAndStop(hintWords(nextHandleMove()));
  for (const Side side : kSides) {
    if (Clip* hint = holder(side).findChild("pickHint")) hint->setVisible(getUnitDriver().takesCards());
  }
}

// Says what the handles will be heard to do, which the unit may make other than what the flags call it.
std::string_view MainDriver::hintWords(HandleMove move) const {
  switch (move) {
    case HandleMove::kTransform:
      return getUnitDriver().transformWords();
    case HandleMove::kFinish:
      return getUnitDriver().finishWords();
    case HandleMove::kOpen:
      return "open";
    case HandleMove::kArm:
      return "arm";
    case HandleMove::kClose:
      return "shut";
  }
  return label::kNone;
}

}  // namespace beltsim
