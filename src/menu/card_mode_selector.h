#pragma once

#include <string_view>

#include "menu/menu_clip.h"
#include "menu/menu_pages.h"

namespace beltsim {

// The card menu's mode switch. On a category it toggles between the ride page and the daybreak page; among
// the past heroes it cycles through their three families of pages.
class CardModeSelector : public MenuClip {
 public:
  using MenuClip::MenuClip;

  // Takes the state that suits the page chosen by an icon, and gives the label of the page to show for it.
  std::string_view follow(const MenuPage& chosen);

 private:
  void setUp() override;
  void toggleDaybreak();
  void turnTo(const MenuPage& chosen);

  const SoundHandle cardModeRotateSound_ = sound("cardModeRotateSound");
};

}  // namespace beltsim
