#pragma once

#include "runtime/clip.h"
#include "state/labels.h"

namespace beltsim {

// The how-to-play sheet.
class NoticePanel : public Clip {
 private:
  void setUp() override {
    atLabel(label::kActive, [this] { child("buttonClose").onTap([this] { gotoAndStop(label::kNone); }); });
  }
};

}  // namespace beltsim
