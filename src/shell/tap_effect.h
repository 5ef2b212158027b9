#pragma once

#include <cstddef>
#include <deque>

#include "runtime/clip.h"
#include "runtime/timers.h"

namespace beltsim {

// Shows a ripple on top of the root for a moment, wherever the stage is tapped. The ripples share one layer
// that can take no tap, so that the hit test passes all of them at once, however fast the taps come. Only so
// many are alive at once: past that, a new one takes the place of the oldest.
class TapEffect {
 public:
  // A quick finger taps 10 to 15 times a second, so it keeps 4 to 6 ripples alive; three such fingers at once
  // keep about 18. A flood beyond that, from a stuck button or a script, would otherwise leave a ripple for
  // every tap of the last 400 ms to draw.
  static constexpr std::size_t kMostAlive = 32;

  explicit TapEffect(Clip& root) : root_(root) {}

  void start();

 private:
  struct Ripple {
    Clip* symbol;
    Timers::Id removal;
  };

  void onClickStage(Point point);
  void removeClickScreenSymbol(Clip& symbol);
  void removeOldest();

  Clip& root_;
  Clip* layer_ = nullptr;
  std::deque<Ripple> ripples_;  // oldest first
};

}  // namespace beltsim
