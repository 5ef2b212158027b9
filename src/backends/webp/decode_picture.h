#pragma once

#include "runtime/assets.h"
#include "runtime/compositor.h"

namespace beltsim {

enum class Decoding { kDone, kDamaged, kShortOfMemory };

// Fills the pixels with the picture, scaled to fit. The colours are premultiplied, so that they can be
// filtered without dark fringes.
Decoding decodePicture(const Picture& picture, const Pixels& pixels);

}  // namespace beltsim
