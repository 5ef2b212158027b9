#pragma once

#include "state/toy_clip.h"

namespace beltsim {

// The coat of arms over a transformed main belt. It bears the cards that were in when it was made.
class FormCrest : public ToyClip {
 public:
  using ToyClip::ToyClip;

 private:
  void setUp() override;
  void showState();
};

}  // namespace beltsim
