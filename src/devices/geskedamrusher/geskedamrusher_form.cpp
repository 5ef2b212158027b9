#include "devices/geskedamrusher/geskedamrusher_form.h"

#include "state/card_art.h"

namespace beltsim {

void GeskedamrusherForm::setUp() {
  onEveryFrame([this] { showState(); });
}

void GeskedamrusherForm::showState() {
  if (!member().isHenshin) return gotoAndStop(label::kNone);
  if (currentLabel() == label::kActive) return;
  gotoAndPlay(label::kActive);
  // An empty base transforms too, by the origin of the card that it last held.
  const CardSlot& card = member().itemLeft;
  showCardLogo(child("logoWindow"), card.isEmpty() ? kNoCard : card.name());
}

}  // namespace beltsim
