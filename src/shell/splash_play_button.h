#pragma once

#include <string_view>

#include "runtime/clip.h"

namespace beltsim {

// The start screen's button. It answers only once its intro has played.
class SplashPlayButton : public Clip {
 public:
  bool isReady() const { return currentFrame() >= frameOfCue(kReady); }

 private:
  static constexpr std::string_view kReady = "ready";
};

}  // namespace beltsim
