/*
 * Swaps between two labels, each of which binds its own button on arrival. A tap has the line unit
 * attach or remove the piece, then moves to the other label, so the two actions take turns.
 */
#include "driver/units/xtroultdil_button.h"

namespace beltsim {

void XtroultdilButton::setUp() {
  atLabel(label::kNone, [this] {
    child("activeButton").onTap([this] {
      bomikuParent().attachTroultdil();
      gotoAndStop(label::kRemove);
    });
  });
  atLabel(label::kRemove, [this] {
    child("removeButton").onTap([this] {
      bomikuParent().removeTroultdil();
      gotoAndStop(label::kNone);
    });
  });
}

}  // namespace beltsim
