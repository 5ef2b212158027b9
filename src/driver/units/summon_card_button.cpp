/*
 * Waits for the last frame of the press, then opens the other menu in the sword unit's name and
 * puts the button back to rest.
 */
#include "driver/units/summon_card_button.h"

namespace beltsim {

void SummonCardButton::setUp() {
  atFrame(symbol().labelled(label::kActive).frames.last, [this] { askForCard(); });
}

void SummonCardButton::askForCard() {
  member().isMenuLeft = true;
  shell().openOtherMenu(requester::kSwordUnit);
  gotoAndStop(label::kNone);
}

}  // namespace beltsim
