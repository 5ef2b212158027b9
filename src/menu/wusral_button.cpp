/*
 * Opens the chooser at the add-on page; removal clears card and belt data and blanks the clips on
 * screen before the unit goes.
 */
#include "menu/wusral_button.h"

#include "menu/item_chooser.h"

namespace beltsim {

void WusralButton::open() { openChooser(ItemChooser::kVostrelItemPage); }

void WusralButton::remove() {
  // Has to come before play() below, or it would cut off the touch-out sound.
  stopAllSounds();
  cardRules().clearDataOther();
  cardRules().clearDataCardLeft();
  VostrelriverBelt& belt = vostrelriverBelt();
  belt.clearDataVostrel();
  belt.showBody(true);
  host().showPanelButtons(false);
  for (const char* clip : {"vostrelriverOut", "areaVostrelForm", "stageLight"}) {
    onScreen(clip).gotoAndStop(label::kNone);
  }
  play(touchOutSound_);
  member().unitName.clear();
  belt.changeUnitDriver(unit::kBlank);
}

}  // namespace beltsim
