#include "driver/finish_show.h"

#include <array>

#include "runtime/stage.h"
#include "state/labels.h"

namespace beltsim {
namespace {

// The clip in each show that plays from "active" on the closing hit.
constexpr std::string_view kLights = "lights";
// What shakes, all of it scenery on the main belt's screen that takes no tap.
constexpr std::array<std::string_view, 4> kScenery = {"hall", "stageLight", "areaDriverForm", "areaFinish"};
// Stage units, frame by frame: a hard jolt that dies away.
constexpr std::array<Point, 9> kJolts = {
    {{26, -16}, {-22, 14}, {18, 10}, {-14, -9}, {10, 7}, {-7, -4}, {4, 3}, {-2, -1}, {0, 0}}};

}  // namespace

void FinishShow::setUp() {
  onEveryFrame([this] { showState(); });
}

void FinishShow::play(std::string_view look) {
  stopsAtStart_ = stage().sound().stopCount();
  wasStriking_ = false;
  enterAfresh(look);
  // The show's lights fade over its "unactive" frames, and it ends on the frame after the last of them.
  const FrameRange& fade = firstChild().symbol().labelled(label::kUnactive).frames;
  const int fadeFrames = fade.last - fade.first + 1;
  framesLeft_ = fadeFrames + 1;
}

void FinishShow::showState() {
  shake();
  if (framesLeft_ == 0) return;
  const bool isStriking = this->isStriking();
  if (isStriking && !wasStriking_) shakeFrame_ = 0;
  wasStriking_ = isStriking;
  const bool isOver = !stage().sound().isVoicedSince(stopsAtStart_);
  if (isOver && --framesLeft_ == 0) gotoAndStop(label::kNone);
}

bool FinishShow::isStriking() const {
  const Clip* lights = findChild<Clip>(kLights);
  return lights != nullptr && lights->currentLabel() == label::kActive;
}

void FinishShow::shake() {
  if (shakeFrame_ < 0) return;
  const Point jolt = kJolts[static_cast<std::size_t>(shakeFrame_)];
  for (const std::string_view name : kScenery) {
    if (Clip* part = stage().top().findChild<Clip>(name)) part->setOffset(jolt);
  }
  if (static_cast<std::size_t>(++shakeFrame_) == kJolts.size()) shakeFrame_ = -1;
}

}  // namespace beltsim
