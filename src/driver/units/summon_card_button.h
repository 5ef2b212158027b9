#pragma once

#include "state/toy_clip.h"

namespace beltsim {

// The sword unit's button. At the end of its press it asks the card menu for a card.
class SummonCardButton : public ToyClip {
 public:
  using ToyClip::ToyClip;

 private:
  void setUp() override;
  void askForCard();
};

}  // namespace beltsim
