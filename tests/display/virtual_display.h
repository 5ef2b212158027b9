#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "display/process.h"
#include "runtime/geometry.h"

namespace beltsim {

// The pixels of a part of the screen, row by row, as 0xRRGGBB.
using Shot = std::vector<std::uint32_t>;

// The share of pixels, from 0 to 1, in which two shots of the same area plainly differ.
double difference(const Shot& one, const Shot& other);

// An X server of the test's own, exactly as large as the program's window, so that the stage fills it.
class VirtualDisplay {
 public:
  VirtualDisplay();

  // The value for DISPLAY.
  const std::string& name() const { return name_; }
  // A real click of the pointer, at a point of the stage.
  void click(Point point) const;
  // Runs xdotool on this display.
  void drive(std::vector<std::string> arguments) const;
  // What is shown in an area of the stage.
  Shot shot(const Rect& area = kStageRect) const;

 private:
  Process server_;
  std::string name_;
};

}  // namespace beltsim
