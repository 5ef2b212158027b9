#pragma once

#include "state/toy_clip.h"

namespace beltsim {

// The casket in the middle of the past-hero belt: two doors in front of the card holder. Once opened, the
// doors stay so until the belt is reset.
class VostrelDriverBody : public ToyClip {
 public:
  using ToyClip::ToyClip;

  Clip& areaCard() const { return child("areaCard"); }
  void openDoors();
  // Shuts the doors and empties the holder.
  void reset();

 private:
  void setUp() override;
  void showState() const;

  bool isOpenDoor_ = false;
};

}  // namespace beltsim
