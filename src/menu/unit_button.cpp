/*
 * Opens the chooser at the unit page; removal clears the other data and rearms the belt before
 * blanking the unit.
 */
#include "menu/unit_button.h"

#include "menu/item_chooser.h"

namespace beltsim {

void UnitButton::open() { openChooser(ItemChooser::kUnitPage); }

void UnitButton::remove() {
  stopAllSounds();
  cardRules().clearDataOther();
  mainDriver().driverRearm();
  play(disconnectSound_);
  member().unitName.clear();
  mainDriver().changeUnitDriver(unit::kBlank);
}

}  // namespace beltsim
