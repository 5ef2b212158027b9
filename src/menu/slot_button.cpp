#include "menu/slot_button.h"

#include "menu/card_menu.h"
#include "state/keys.h"

namespace beltsim {

void SlotButton::open() { onScreen<CardMenu>("areaMenuList").openForSlot(side_); }

// No full rearm: the belt's own pair of flags outlasts the card. The left button stands on every screen, but
// only the main belt's card is taken out by it.
void SlotButton::remove() {
  stopAllSounds();
  if (side_ == Side::kLeft && member().henshinBelt != belt::kTregroun) return;
  if (member().slot(side_).indriver) play(tregroOutCardSound_);
  MainDriver& belt = mainDriver();
  belt.emptySlot(side_);
  belt.autoCloseDriver();
  belt.clearAllLed();
}

}  // namespace beltsim
