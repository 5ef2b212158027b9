#pragma once

#include "state/toy_clip.h"

namespace beltsim {

// A weapon of the main screen. This is what they all show in the same way; their rules are their own.
class Weapon : public ToyClip {
 public:
  using ToyClip::ToyClip;

 protected:
  // The weapon's own timeline holds its plain move and its finisher.
  void showMove() { gotoAndPlay(label::kActive); }
  void showFinisher();

  // Brings the lights and hints of the weapon, and of its card window if it has one, up to date.
  void showStatus(bool hasCard, bool isArmed) const;
  // For a child that has a frame for each count, from 0.
  void showCount(std::string_view path, int count) const { child(path).gotoAndStop(count + 1); }
};

}  // namespace beltsim
