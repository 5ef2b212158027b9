#pragma once

#include <cstdint>
#include <string>
#include <unordered_map>
#include <vector>

#include "runtime/stage.h"

namespace beltsim {

// Paints scenes with no display, as a shot does, for a test that looks at what the stage shows. It keeps each
// picture it has decoded, so that many frames of one screen cost little.
class ScenePainter {
 public:
  // The scene over black, in `width` x `height` pixels for the whole stage, each 0xAARRGGBB.
  std::vector<std::uint32_t> paint(const Scene& scene, int width, int height);

 private:
  std::unordered_map<const Picture*, std::vector<std::uint32_t>> decoded_;
};

// Paints the stage, one pixel to the unit and with no display, and saves it as a PNG.
// Throws std::runtime_error when the file cannot be written, or its name holds a NUL byte.
void writeShot(const Stage& stage, const std::string& file);

}  // namespace beltsim
