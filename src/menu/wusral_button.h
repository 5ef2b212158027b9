#pragma once

#include "menu/menu_bar_button.h"

namespace beltsim {

// Offers the past-hero belt's add-ons, and takes the attached one off.
class WusralButton : public MenuBarButton {
 public:
  explicit WusralButton(ScreenHost& host) : MenuBarButton(host, "activeButton") {}

 private:
  void open() override;
  void remove() override;

  const SoundHandle touchOutSound_ = sound("wusral21TouchOutSound");
};

}  // namespace beltsim
