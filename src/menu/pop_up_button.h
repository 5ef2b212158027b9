#pragma once

#include <string_view>

#include "menu/menu_clip.h"

namespace beltsim {

// BeltButton or NoticeButton: a bar button that opens a pop-up and has nothing to undo.
class PopUpButton : public MenuClip {
 public:
  struct Wiring {
    std::string_view button;
    std::string_view popUp;
    std::string_view page;
  };

  PopUpButton(ScreenHost& host, const Wiring& wiring) : MenuClip(host), wiring_(wiring) {}

 private:
  void setUp() override {
    child(wiring_.button).onTap([this] { onScreen(wiring_.popUp).gotoAndStop(wiring_.page); });
  }

  const Wiring wiring_;
};

}  // namespace beltsim
