#pragma once

#include <filesystem>
#include <string>
#include <vector>

#include "bake/job.h"
#include "runtime/geometry.h"

namespace beltsim {

// Which part of an SVG document makes a picture, and how finely it is drawn.
struct Shot {
  Rect viewBox;
  std::string layerId;  // the one element to draw; empty for the whole document
  Point origin;         // the point of the drawing that becomes the picture's (0, 0)
  float density = 1;    // pixels to the unit
  int quality = 95;     // of the WebP, 0 to 100
};

// The job that draws SVG documents one over another, trims the result and encodes it as WebP. The
// documents keep their ids and styles to themselves; `shot` is read from the first.
Job pictureJob(std::string name, std::string source, std::vector<std::string> documents, const Shot& shot);

void writePng(const std::string& svg, const Shot& shot, const std::filesystem::path& png);

}  // namespace beltsim
