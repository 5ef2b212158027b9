#pragma once

#include "runtime/clip_factory.h"
#include "state/shell.h"

namespace beltsim {

// Binds the classes of the main belt and its units to their symbols.
void bindDriverClips(ClipFactory& clips, Shell& shell);

}  // namespace beltsim
