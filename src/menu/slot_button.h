#pragma once

#include "menu/menu_bar_button.h"

namespace beltsim {

// SlotButtonLeft or SlotButtonRight: asks for a card for its slot, and on the main belt takes it out again.
class SlotButton : public MenuBarButton {
 public:
  SlotButton(ScreenHost& host, Side side) : MenuBarButton(host, "activeButton"), side_(side) {}

 private:
  void open() override;
  void remove() override;
  bool hasSomethingToRemove() const override { return !member().slot(side_).isEmpty(); }

  const SoundHandle tregroOutCardSound_ = sound("tregroOutCardSound");
  const Side side_;
};

}  // namespace beltsim
