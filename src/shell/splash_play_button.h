#pragma once

#include "runtime/clip.h"

namespace beltsim {

// The start screen's button. It answers only once its intro has played.
class SplashPlayButton : public Clip {
 public:
  bool isReady() const { return currentFrame() >= kReadyFrame; }

 private:
  static constexpr int kReadyFrame = 84;
};

}  // namespace beltsim
