#include "devices/device_clips.h"

#include <functional>

#include "devices/phone/rakplouzuk_weapon.h"

namespace beltsim {

void bindDeviceClips(ClipFactory& clips, Shell& shell) {
  const auto app = std::ref(shell);

  // The scanning belt.

  // The card-base belt.

  // The past-hero belt, its add-ons and its gun.

  // The weapons of the main screen.
  clips.bind<RakplouzukWeapon>("RakplouzukWeapon", app);
}

}  // namespace beltsim
