#pragma once

#include "menu/item_chooser.h"
#include "menu/menu_bar_button.h"

namespace beltsim {

// Offers the past-hero screen's gun, and puts it away. Unlike the main screen's button it stops all sounds.
class VostrelWeaponButton : public MenuBarButton {
 public:
  explicit VostrelWeaponButton(ScreenHost& host) : MenuBarButton(host, "activeButton") {}

 private:
  void open() override { openChooser(ItemChooser::kVostrelWeaponPage); }
  void remove() override {
    stopAllSounds();
    cardRules().clearDataOther();
    onScreen("areaVostrelWeapon").gotoAndStop(label::kNone);
  }
};

}  // namespace beltsim
