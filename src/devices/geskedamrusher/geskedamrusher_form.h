#pragma once

#include "state/toy_clip.h"

namespace beltsim {

// A layer of the hologram above the card-base belt. It shows the card's logo for as long as the belt is
// transformed.
class GeskedamrusherForm : public ToyClip {
 public:
  using ToyClip::ToyClip;

 private:
  void setUp() override;
  void showState();
};

}  // namespace beltsim
