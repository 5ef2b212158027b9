/*
 * Plays the turbine weapon, whose card arms it for one finisher that either button can spend. The
 * first button acts on a tap, the second on release, after a hold that is counted frame by frame.
 * Holding only changes the loop; the flag is spent on release.
 */
#include "devices/tornado/tregrountornado_weapon.h"

#include <utility>

#include "state/card_art.h"

namespace beltsim {

void TregrountornadoWeapon::setUp() {
  play(entrySound_);
  child("tornado").onTap([this] { onTornado(); });
  child("buttonOver").onTap([this] { onButton1(); });
  child("button2").onPress([this] { onButtonDown(); });
  child("button2").onRelease([this] { onButtonUp(); });
  onEveryFrame([this] {
    handleButtonHold();
    showState();
  });
}

void TregrountornadoWeapon::changeCardFace(std::string_view cardName) {
  play(setSound_).thenLoop(setLoopSound_);
  // Two flags, because the card outlasts its finisher: firing clears isFinish_ alone, and the card
  // stays in until the turbine is tapped.
  isTiltwom_ = isFinish_ = true;
  showCardFace(child("ridecard"), cardName);
  activate("areaCard");
}

void TregrountornadoWeapon::onTornado() {
  if (!isTiltwom_) return shell().openOtherMenu(requester::kTornado);
  stopAllSounds();
  // Ejecting also disarms, so a finisher not yet fired is lost with the card.
  isTiltwom_ = isFinish_ = false;
  play(ejectSound_);
  showCardFace(child("ridecard"), kNoCard);
}

void TregrountornadoWeapon::onButton1() {
  stopAllSounds();
  activate("button1");
  if (std::exchange(isFinish_, false)) {
    play(armedAttackSound_);
    showFinisher();
  } else {
    play(attackSound_);
    showMove();
  }
}

void TregrountornadoWeapon::onButtonDown() {
  activate("button2");
  numberFever_.press();
}

void TregrountornadoWeapon::handleButtonHold() {
  if (!numberFever_.step()) return;
  stopAllSounds();
  playLoop(isFinish_ ? armedHoldLoopSound_ : holdLoopSound_, kLongRepeats);
}

void TregrountornadoWeapon::onButtonUp() {
  stopAllSounds();
  // The hold ends here whatever is fired, so its length is taken before the choice below.
  const int heldFrames = numberFever_.release();
  rest("button2");
  // Being armed outranks the length of the hold, so even a brief press fires the finisher.
  // Unarmed, a hold of exactly kChargeFrames already counts as long.
  if (std::exchange(isFinish_, false)) {
    activate("tornado");
    play(armedReleaseSound_);
    showFinisher();
  } else if (heldFrames < kChargeFrames) {
    play(shortReleaseSound_);
    showMove();
  } else {
    play(longReleaseSound_);
    showFinisher();
  }
}

void TregrountornadoWeapon::showState() const {
  showStatus(isTiltwom_, isFinish_);
  showCount("gauge", numberFever_.charge());
}

}  // namespace beltsim
