#pragma once

#include "menu/item_chooser.h"
#include "menu/menu_bar_button.h"

namespace beltsim {

// Offers the main screen's weapons, and puts the one shown away. Whatever the weapon was playing goes on.
class WeaponButton : public MenuBarButton {
 public:
  explicit WeaponButton(ScreenHost& host) : MenuBarButton(host, "activeButton") {}

 private:
  void open() override { openChooser(ItemChooser::kWeaponPage); }
  void remove() override { onScreen("areaWeapon").gotoAndStop(label::kNone); }
};

}  // namespace beltsim
