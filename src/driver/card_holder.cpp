/*
 * Takes a card from face up to pushed in by moving through labels, whose actions draw its face,
 * back and logo. Taps on the card and taps on the overlay are two routes that meet in
 * handleCardBackside(), which lights the LEDs, marks the slot and starts the push sound. When that
 * sound ends, the current unit chooses the call and the belt plays it. The slot's indriver flag is
 * also how one holder learns whether the other is filled.
 */
#include "driver/card_holder.h"

#include "driver/main_driver.h"
#include "runtime/stage.h"
#include "state/card_art.h"

namespace beltsim {

void CardHolder::setUp() {
  // Must come first, as overlay() and logoWindow() both go through this pointer.
  tregroDriver_ = &ancestor<MainDriver>();
  overlay().setVisible(false);
  overlay().onTap([this] { onOverlayTap(); });
  atLabel(label::kNone, [this] { changeLogoCard(kNoCard); });
  atLabel(label::kReady, [this] { showReady(); });
  atLabel(kBackside, [this] { showBackside(); });
  atLabel(kIndriver, [this] { changeCardFace(); });
  atLabel(label::kActive, [this] { showActive(); });
}

Clip& CardHolder::overlay() const {
  return tregroDriver_->child(bySide(side_, "activeLeftOver", "activeRightOver"));
}

Clip& CardHolder::logoWindow() const {
  return tregroDriver_->child(bySide(side_, "areaTiltwomLeft", "areaTiltwomRight"));
}

void CardHolder::showReady() {
  changeCardFace();
  changeLogoCard(slot().name());
  // A newly shown card starts with no voice pending and with the overlay's count of taps back at
  // the first.
  isActiveLed_ = false;
  isOverlayArmed_ = false;
  overlay().setVisible(true);
  child("ridecard").onTap([this] { gotoAndStop(kBackside); });
}

void CardHolder::showBackside() {
  showCardFace(child("turningFace"), slot().name());
  Clip& back = child("cardBackside");
  changeCardBackside(back, slot().name());
  back.onTap([this] { handleCardBackside(); });
}

void CardHolder::showSinkingBack() {
  Clip& back = child("sinkingBack");
  changeCardBackside(back, slot().name());
  back.setVisible(true);
}

void CardHolder::showActive() {
  changeCardFace();
  showCardFace(child("projectedCard"), slot().name());
}

void CardHolder::changeCardFace() { showCardFace(child("ridecard"), slot().name()); }

void CardHolder::changeLogoCard(std::string_view name) {
  const auto tryLogo = [this](std::string_view card) {
    return stage().log().guard("changeLogoCard error: ", [&] { showCardLogo(logoWindow(), card); });
  };
  // If the card's logo fails, the empty one is tried; a failure of that is not followed up.
  if (!tryLogo(name)) tryLogo(kNoCard);
}

void CardHolder::onOverlayTap() {
  if (!slot().isChosen()) return;
  // The first tap sets the flag and turns the card; the second clears it, hides the overlay and
  // pushes. showReady() brings the overlay back.
  isOverlayArmed_ = !isOverlayArmed_;
  if (isOverlayArmed_) return gotoAndStop(kBackside);
  overlay().setVisible(false);
  handleCardBackside();
}

void CardHolder::handleCardBackside() {
  // A card already in is not pushed again, so its sound and call do not start twice.
  if (slot().indriver) return;
  gotoAndStop(kIndriver);
  showSinkingBack();
  lightSlotLeds();
  isActiveLed_ = slot().indriver = true;
  logoWindow().firstChild().gotoAndPlay(label::kActive);
  play(tregroPushCardSound_).thenDo([this] {
    // The unit is asked only when the push sound has ended, so the one attached at that moment
    // answers.
    tregroDriver_->playSoundLoop(tregroDriver_->getUnitDriver().callCard(slot()), side_);
  });
}

// The left holder plays the LEDs from their label, the right one stops them there.
void CardHolder::lightSlotLeds() {
  const auto light = [this](Side side) {
    // The test is on the holder being pushed, not on the LED being lit, so the card pushed last
    // decides how both LEDs behave.
    Clip& led = tregroDriver_->slotLed(side);
    if (side_ == Side::kLeft) return led.gotoAndPlay(label::kActive);
    led.gotoAndStop(label::kActive);
  };
  // With the other card in as well, its LED is cleared and lit again so that both start together.
  if (member().slot(opposite(side_)).indriver) {
    tregroDriver_->clearAllLed();
    light(opposite(side_));
  }
  light(side_);
}

}  // namespace beltsim
