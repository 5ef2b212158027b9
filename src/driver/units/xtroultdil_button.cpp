#include "driver/units/xtroultdil_button.h"

#include "driver/units/bomiku_unit.h"

namespace beltsim {

void XtroultdilButton::setUp() {
  atLabel(label::kNone, [this] {
    child("activeButton").onTap([this] {
      ancestor<BomikuUnit>().attachTroultdil();
      gotoAndStop(label::kRemove);
    });
  });
  atLabel(label::kRemove, [this] {
    child("removeButton").onTap([this] {
      ancestor<BomikuUnit>().removeTroultdil();
      gotoAndStop(label::kNone);
    });
  });
}

}  // namespace beltsim
