#pragma once

#include <cstddef>

#include "devices/weapon/weapon.h"

namespace beltsim {

// The phone. It takes no card; each press of its button plays the next of twelve voices.
class RakplouzukWeapon : public Weapon {
 public:
  using Weapon::Weapon;

 private:
  void setUp() override;
  void onButton();

  const SoundHandle entrySound_ = sound("rakplouzukSound");
  const SoundHandle pressSound_ = sound("rakplouzukPressSound");

  std::size_t numberRakplouzuk_ = 0;  // presses so far in this round
};

}  // namespace beltsim
