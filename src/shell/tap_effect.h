#pragma once

#include "runtime/clip.h"

namespace beltsim {

// Shows a ripple on top of the root for a moment, wherever the stage is tapped.
class TapEffect {
 public:
  explicit TapEffect(Clip& root) : root_(root) {}

  void start();

 private:
  void onClickStage(Point point);
  void removeClickScreenSymbol(Clip& symbol);

  Clip& root_;
};

}  // namespace beltsim
