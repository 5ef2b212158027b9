#pragma once

#include <string_view>

#include "runtime/clip.h"
#include "state/belt.h"
#include "state/shell.h"

namespace beltsim {

// The shell as the menus see it. They change what is on screen, so they reach further than a toy does.
class ScreenHost : public Shell {
 public:
  virtual Belt& shownBelt() = 0;
  // Sets up a belt's screen afresh, also when it is the one shown.
  virtual void enterBeltScreen(std::string_view beltKey) = 0;
  // Changes the main belt's look, on the main screen.
  virtual void setDaybreak(bool isOn) = 0;
  // True once after each entry to the past-hero screen.
  virtual bool takeFirstOpenMenuVostrel() = 0;
  // The touch panel takes no card, so while it is attached the zoom toggle stands in for the slot button and
  // the out button. Bringing those back ends the zoom.
  virtual void showPanelButtons(bool isShown) = 0;
};

}  // namespace beltsim
