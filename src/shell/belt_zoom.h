#pragma once

#include <optional>

#include "runtime/clip.h"

namespace beltsim {

// Shows the past-hero belt at twice its size, so that the touch panel fills the room between the bars. The
// gun is hidden meanwhile.
class BeltZoom {
 public:
  explicit BeltZoom(Clip& root) : root_(root) {}

  // On each entry to the screen.
  void start();
  // Shows the toggle, or hides it and goes back to the normal size.
  void offer(bool isOffered);

 private:
  void setZoom(bool isZoomed);
  void scaleAroundPoint(Clip& clip, Point point, float factor);
  Clip& wusralZoom() const { return root_.child("wusralZoom"); }

  Clip& root_;
  bool isZoomDriver_ = false;
  std::optional<Matrix> orig_;  // the belt's transform before it was first scaled
};

}  // namespace beltsim
