#pragma once

#include "state/toy_clip.h"

namespace beltsim {

// A light in ten colours, inside one of the LEDs. When it is made it shows the colour of its side's card, or
// none for an empty slot. The finish has a set of colours of its own.
class LedColour : public ToyClip {
 public:
  enum class Map { kStandardLedColours, kFinishLedColours };

  LedColour(Shell& shell, Side side, Map map) : ToyClip(shell), side_(side), map_(map) {}

 private:
  void setUp() override;
  std::string_view colour() const;

  const Side side_;
  const Map map_;
};

}  // namespace beltsim
