#pragma once

#include <string_view>

#include "menu/menu_clip.h"

namespace beltsim {

// The pop-up that changes what is on screen: the belt, its look, its unit and the weapon. It has a page for
// each kind of item, and closes at any choice.
class ItemChooser : public MenuClip {
 public:
  static constexpr std::string_view kDriverPage = "driver";
  static constexpr std::string_view kUnitPage = "unit";
  static constexpr std::string_view kWeaponPage = "weapon";
  static constexpr std::string_view kVostrelItemPage = "vostrelItem";
  static constexpr std::string_view kVostrelWeaponPage = "vostrelwp";

  using MenuClip::MenuClip;

 private:
  void setUp() override;
  void atPage(std::string_view page, void (ItemChooser::*offerItems)());
  void offer(std::string_view item, Handler choose);
  void offerBelts();
  void offerUnits();
  void offerWeapons();
  void offerAddOns();
  void offerVostrelWeapon();

  void choosePlainBelt();
  void chooseDaybreakBelt();
  void selectHenshinBelt(std::string_view beltKey);
  void selectHenshinUnitBelt(std::string_view unitKey);
  void selectSummonWeapon(std::string_view weaponKey);
  void selectHenshinWusral(std::string_view unitKey);
  void selectWeaponVostrel(std::string_view weaponKey);
};

}  // namespace beltsim
