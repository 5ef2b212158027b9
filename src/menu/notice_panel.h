#pragma once

#include <string_view>

#include "menu/menu_clip.h"

namespace beltsim {

// The how-to-play sheet of the belt on screen. Beside the belt's own steps it tells how the unit (or add-on)
// and the weapon (or gun) on screen work, when there are any; the sheet's table lays out the steps to leave
// room for them. The sheet keeps every tap from the screen while it is open, so what it shows cannot go
// stale.
class NoticePanel : public MenuClip {
 public:
  // The sheet's layouts, labels of its guide.
  static constexpr std::string_view kPlain = "plain";
  static constexpr std::string_view kUnit = "unit";
  static constexpr std::string_view kWeapon = "weapon";
  static constexpr std::string_view kBoth = "both";

  using MenuClip::MenuClip;

 private:
  void setUp() override;
  void showGear() const;
  // The label of the weapon area of this screen, "none" without a weapon or without such an area.
  std::string_view weaponOnScreen() const;
};

}  // namespace beltsim
