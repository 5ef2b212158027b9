#pragma once

#include <string_view>

#include "devices/vostrelriver/left_card_clip.h"

namespace beltsim {

// The form picture of the past-hero screen. It shows the pushed card for as long as the belt or the riser is
// transformed, and only watches: nothing depends on it.
class VostrelForm : public LeftCardClip<> {
 public:
  using LeftCardClip::LeftCardClip;

 private:
  void setUp() override;
  void showState();

  std::string_view shownCard_;
};

}  // namespace beltsim
