#pragma once

#include "state/toy_clip.h"

namespace beltsim {

// The coat of arms over a transformed main belt. It bears the cards that were in when it was made, and a
// ribbon for a pair that belongs together. While the fanfare sounds it hangs large in front of everything;
// then it makes room for a weapon and for a unit, and it steps back while a finisher is fired.
class FormCrest : public ToyClip {
 public:
  using ToyClip::ToyClip;

 private:
  void setUp() override;
  void showState();
  bool isPresenting() const;

  int stopsAtStart_ = 0;
  bool hasPresented_ = false;
};

}  // namespace beltsim
