#include "shell/impact_cue.h"

#include "runtime/stage.h"
#include "state/labels.h"

namespace beltsim {
namespace {

constexpr std::chrono::milliseconds kRingOut{980};
// Anything shorter is a call or a mechanism, and ends without a hit.
constexpr std::chrono::milliseconds kShortestWithHit{2700};

}  // namespace

void ImpactCue::setUp() {
  wasRingingOut_ = isRingingOut();
  onEveryFrame([this] { showState(); });
}

void ImpactCue::showState() {
  const bool was = std::exchange(wasRingingOut_, isRingingOut());
  if (wasRingingOut_ && !was) gotoAndPlay(label::kActive);
}

bool ImpactCue::isRingingOut() const {
  const auto voice = stage().sound().voice();
  return voice && voice->length >= kShortestWithHit && voice->left <= kRingOut;
}

}  // namespace beltsim
