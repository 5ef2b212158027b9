/*
 * Compares the pushed card with the one last drawn on every frame, and redraws only when they
 * differ.
 */
#include "devices/vostrelriver/vostrel_form.h"

#include "state/card_art.h"

namespace beltsim {

void VostrelForm::setUp() {
  // Forgetting the name makes the next transformed frame draw the card again, even if it is the
  // same one.
  atLabel(label::kNone, [this] { shownCard_ = {}; });
  atLabel(label::kActive, [this] {
    shownCard_ = slot().name();
    showCardFace(child("hero"), shownCard_);
  });
  onEveryFrame([this] { showState(); });
}

void VostrelForm::showState() {
  if (!member().isHenshin || !slot().indriver) return gotoAndStop(label::kNone);
  if (shownCard_ != slot().name()) enterAfresh(label::kActive);
  const bool isGunShown = onScreen("areaVostrelWeapon").currentLabel() != label::kNone;
  child("projection").gotoAndStop(isGunShown ? "aside" : "centre");
}

}  // namespace beltsim
