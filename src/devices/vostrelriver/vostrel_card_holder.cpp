/*
 * Sets slot().indriver on the second tap, which is what lets the belt's handles and the form
 * picture respond to the card; a tap without a chosen card does nothing.
 */
#include "devices/vostrelriver/vostrel_card_holder.h"

#include "state/card_art.h"

namespace beltsim {

void VostrelCardHolder::setUp() {
  atLabel(vostrel_holder::kBack, [this] { changeCardBackside(child("cardBackside"), slot().name()); });
  atLabel(vostrel_holder::kOpen, [this] { showCardFace(child("ridecard"), slot().name()); });
  onTap([this] { onCardTap(); });
}

void VostrelCardHolder::onCardTap() {
  if (!slot().isChosen()) return;
  if (!isActiveCard()) return gotoAndStop(vostrel_holder::kOpen);
  stopAllSounds();
  slot().indriver = true;
  gotoAndStop(vostrel_holder::kIndriver);
  play(pushSound_).thenLoop(loopSound_);
}

}  // namespace beltsim
