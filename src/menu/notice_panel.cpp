#include "menu/notice_panel.h"

#include <array>

namespace beltsim {
namespace {

constexpr std::string_view kGuide = "guide";
constexpr std::string_view kUnitGuide = "unitGuide";
constexpr std::string_view kWeaponGuide = "weaponGuide";
// The main screen's and the past-hero screen's; a screen has one at most.
constexpr std::array<std::string_view, 2> kWeaponAreas{"areaWeapon", "areaVostrelWeapon"};

std::string_view layoutFor(bool hasUnit, bool hasWeapon) {
  if (hasUnit && hasWeapon) return NoticePanel::kBoth;
  if (hasUnit) return NoticePanel::kUnit;
  return hasWeapon ? NoticePanel::kWeapon : NoticePanel::kPlain;
}

}  // namespace

void NoticePanel::setUp() {
  atLabel(label::kActive, [this] {
    child("buttonClose").onTap([this] { gotoAndStop(label::kNone); });
    showGear();
  });
}

// Only what the sheet has a section for is shown, so a belt without gear keeps its plain sheet.
void NoticePanel::showGear() const {
  Clip& guide = child(kGuide);
  const std::string_view unit = member().unitName;
  const std::string_view weapon = weaponOnScreen();
  const bool hasUnit =
      !unit.empty() && guide.symbol().hasLabel(kUnit) && child(kUnitGuide).symbol().hasLabel(unit);
  const bool hasWeapon = weapon != label::kNone && guide.symbol().hasLabel(kWeapon) &&
                         child(kWeaponGuide).symbol().hasLabel(weapon);
  guide.gotoAndStop(layoutFor(hasUnit, hasWeapon));
  if (hasUnit) guide.child(kUnitGuide).gotoAndStop(unit);
  if (hasWeapon) guide.child(kWeaponGuide).gotoAndStop(weapon);
}

std::string_view NoticePanel::weaponOnScreen() const {
  for (const std::string_view area : kWeaponAreas) {
    if (const Clip* weapons = host().screen().findChild(area)) return weapons->currentLabel();
  }
  return label::kNone;
}

}  // namespace beltsim
