#pragma once

#include "runtime/clip_factory.h"
#include "state/shell.h"

namespace beltsim {

// Binds the classes of the other belts, their add-ons and the weapons to their symbols.
void bindDeviceClips(ClipFactory& clips, Shell& shell);

}  // namespace beltsim
