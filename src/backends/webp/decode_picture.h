#pragma once

#include "runtime/assets.h"
#include "runtime/compositor.h"

namespace beltsim {

// Fills the pixels with the picture, scaled to fit. The colours are premultiplied, so that they can be
// filtered without dark fringes. Returns false when the file is damaged.
bool decodePicture(const Picture& picture, const Pixels& pixels);

}  // namespace beltsim
