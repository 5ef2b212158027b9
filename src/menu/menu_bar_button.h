#pragma once

#include <string_view>

#include "menu/menu_clip.h"

namespace beltsim {

// A button of the side bars. On "none" a tap opens a pop-up. Whoever makes a choice there sends the button to
// "remove", where a tap undoes that choice and the button goes back to "none". A button whose choice is
// already gone stays in "remove" and does nothing.
class MenuBarButton : public MenuClip {
 public:
  MenuBarButton(ScreenHost& host, std::string_view openButton) : MenuClip(host), openButton_(openButton) {}

 protected:
  virtual void open() = 0;
  virtual void remove() = 0;
  virtual bool hasSomethingToRemove() const { return true; }

  void openChooser(std::string_view page) const { onScreen("areaChangeItem").gotoAndStop(page); }

 private:
  void setUp() final {
    atLabel(label::kNone, [this] { child(openButton_).onTap([this] { open(); }); });
    atLabel(label::kRemove, [this] {
      child("removeButton").onTap([this] {
        if (!hasSomethingToRemove()) return;
        gotoAndStop(label::kNone);
        remove();
      });
    });
  }

  const std::string_view openButton_;
};

}  // namespace beltsim
