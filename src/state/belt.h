#pragma once

#include <string_view>

#include "state/toy_clip.h"

namespace beltsim {

// The belt of a screen. The card menu hands it the cards that a slot button asked for.
class Belt : public ToyClip {
 public:
  using ToyClip::ToyClip;

  // The card has just been looked up into the slot of that side.
  virtual void deliverBeltCard(std::string_view name, Side side) = 0;
};

}  // namespace beltsim
