#pragma once

#include <filesystem>
#include <string>

#include "bake/job.h"
#include "runtime/geometry.h"

namespace beltsim {

// Which part of an SVG document makes a picture, and how finely it is drawn.
struct Shot {
  Rect viewBox;
  std::string layerId;  // the one element to draw; empty for the whole document
  Point origin;         // the point of the drawing that becomes the picture's (0, 0)
  float density = 1;    // pixels to the unit
  int quality = 95;     // of the WebP; below this, wide dark gradients start to show steps
};

// The job that draws a shot, trims it and encodes it as WebP. `svg` is the document that `shot` was read
// from.
Job pictureJob(std::string name, std::string source, const std::string& svg, const Shot& shot);

void writePng(const std::string& svg, const Shot& shot, const std::filesystem::path& png);

}  // namespace beltsim
