#pragma once

#include <string>

#include "runtime/stage.h"

namespace beltsim {

// Paints the stage, one pixel to the unit and with no display, and saves it as a PNG.
// Throws std::runtime_error when the file cannot be written, or its name holds a NUL byte.
void writeShot(const Stage& stage, const std::string& file);

}  // namespace beltsim
