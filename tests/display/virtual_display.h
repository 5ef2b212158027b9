#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "display/process.h"
#include "runtime/geometry.h"

namespace beltsim {

// The pixels of a part of the screen, row by row, as 0xRRGGBB.
using Shot = std::vector<std::uint32_t>;

// The share of pixels, from 0 to 1, in which two shots of the same area plainly differ.
double difference(const Shot& one, const Shot& other);

// The size of a screen, in pixels.
struct ScreenSize {
  int width = 1280;
  int height = 720;
};

// An X server of the test's own. Unless it is told where the stage is shown, the stage is taken to fill its
// screen, which is by default exactly as large as the program's window opens.
class VirtualDisplay {
 public:
  explicit VirtualDisplay(ScreenSize screen = {});

  // The value for DISPLAY.
  const std::string& name() const { return name_; }
  // A real click of the pointer, at a point of the stage.
  void click(Point point) const;
  // Runs xdotool on this display.
  void drive(std::vector<std::string> arguments) const;
  // What is shown in an area of the stage.
  Shot shot(const Rect& area = kStageRect) const;

  // Where the top-level window of this title lies on the screen, in pixels, as the X server has it.
  std::optional<Rect> windowArea(const std::string& title) const;
  // From now on the stage is taken to fill this area of the screen.
  void showStageIn(const Rect& pixels) { stage_ = pixels; }
  // Where a point of the stage is on the screen.
  Point toScreen(Point point) const { return {toPixelsAcross(point.x), toPixelsDown(point.y)}; }

 private:
  float toPixelsAcross(float units) const;
  float toPixelsDown(float units) const;

  Process server_;
  std::string name_;
  Rect stage_;
};

}  // namespace beltsim
