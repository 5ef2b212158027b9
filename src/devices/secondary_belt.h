#pragma once

#include "state/belt.h"

namespace beltsim {

// One of the three belts besides the main one. It has no removal buttons: its screen has an out button
// instead.
class SecondaryBelt : public Belt {
 public:
  using Belt::Belt;

  // Takes the card out and ends whatever it had started.
  virtual void beltOutReset() = 0;
};

}  // namespace beltsim
