#include "menu/slot_button.h"

#include "menu/card_menu.h"

namespace beltsim {

void SlotButton::open() { onScreen<CardMenu>("areaMenuList").openForSlot(side_); }

// No full rearm: the belt's own pair of flags outlasts the card.
void SlotButton::remove() {
  stopAllSounds();
  if (member().slot(side_).indriver) play(tregroOutCardSound_);
  MainDriver& belt = mainDriver();
  belt.emptySlot(side_);
  belt.autoCloseDriver();
  belt.clearAllLed();
}

}  // namespace beltsim
