#include "shell/impact_cue.h"

#include <vector>

#include "runtime/stage.h"
#include "shell/quake.h"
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
  if (!wasRingingOut_ || was) return;
  gotoAndPlay(label::kActive);
  onHit();
}

bool ImpactCue::isRingingOut() const {
  const auto voice = stage().sound().voice();
  return voice && voice->length >= kShortestWithHit && voice->left <= kRingOut;
}

// Hidden rigs are left alone: they belong to no screen that is shown.
void StrikeCue::onHit() {
  std::vector<Clip*> waiting{&stage().top()};
  while (!waiting.empty()) {
    Clip* clip = waiting.back();
    waiting.pop_back();
    if (auto* quake = dynamic_cast<Quake*>(clip)) quake->shake();
    for (const auto& child : clip->children()) {
      if (child->isVisible()) waiting.push_back(child.get());
    }
  }
}

}  // namespace beltsim
