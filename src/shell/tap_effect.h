#pragma once

#include "runtime/clip.h"

namespace beltsim {

// Shows a ripple on top of the root for a moment, wherever the stage is tapped. The ripples share one layer
// that can take no tap, so that the hit test passes all of them at once, however fast the taps come.
class TapEffect {
 public:
  explicit TapEffect(Clip& root) : root_(root) {}

  void start();

 private:
  void onClickStage(Point point);
  void removeClickScreenSymbol(Clip& symbol);

  Clip& root_;
  Clip* layer_ = nullptr;
};

}  // namespace beltsim
