#pragma once

#include "menu/menu_bar_button.h"

namespace beltsim {

// Offers the main belt's add-on units, and takes the attached one off.
class UnitButton : public MenuBarButton {
 public:
  explicit UnitButton(ScreenHost& host) : MenuBarButton(host, "activeUnitButton") {}

 private:
  void open() override;
  void remove() override;

  const SoundHandle disconnectSound_ = sound("extregropasloukDisconnectSound");
};

}  // namespace beltsim
