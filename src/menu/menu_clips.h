#pragma once

#include "menu/screen_host.h"
#include "runtime/clip_factory.h"

namespace beltsim {

// Binds the classes of the pop-ups and the bar buttons to their symbols.
void bindMenuClips(ClipFactory& clips, ScreenHost& host);

}  // namespace beltsim
