#include "driver/form_crest.h"

#include "state/card_art.h"

namespace beltsim {

void FormCrest::setUp() {
  for (const Side side : kSides) {
    const CardSlot& slot = member().slot(side);
    if (slot.indriver) showCardLogo(child(bySide(side, "logoLeft", "logoRight")), slot.name());
  }
  onEveryFrame([this] { showState(); });
}

// It makes room for a weapon and for a unit.
void FormCrest::showState() {
  const bool hasUnit = !member().unitName.empty();
  if (onScreen("areaWeapon").currentLabel() != label::kNone) {
    return gotoAndStop(hasUnit ? "away" : "below");
  }
  gotoAndStop(hasUnit ? "above" : label::kNone);
}

}  // namespace beltsim
