/*
 * Shows the slot's card once the holder opens and, on a tap, marks it as pushed in and plays the
 * rise.
 */
#include "devices/stojelriser/stojelriser_card_holder.h"

#include "devices/stojelriser/stojelriser_body.h"
#include "state/card_art.h"

namespace beltsim {

void StojelriserCardHolder::setUp() {
  atLabel(vostrel_holder::kOpen, [this] { showCard(); });
}

void StojelriserCardHolder::showCard() {
  Clip& ridecard = child("ridecard");
  showCardFace(ridecard, slot().name());
  ridecard.onTap([this] { pushCard(); });
}

void StojelriserCardHolder::pushCard() {
  if (!slot().isChosen()) return;
  // Set before the sounds, so the riser sees the card as waiting while it is still rising.
  slot().indriver = true;
  gotoAndStop(vostrel_holder::kIndriver);
  stopAllSounds();
  play(pushCardSound_).then(riseSound_).thenDo([this] { afterRise(); });
}

void StojelriserCardHolder::afterRise() {
  auto& riser = ancestor<StojelriserBody>();
  // With the riser already in, the transformation starts here; otherwise the loop plays and
  // insert() starts it later.
  if (riser.isIndriver()) return riser.playHenshinSound();
  playLoop(riseLoopSound_);
}

}  // namespace beltsim
