#include "driver/finish_show.h"

#include "runtime/stage.h"
#include "state/labels.h"

namespace beltsim {
namespace {

// As long as the show's lights take to fade.
constexpr int kFadeFrames = 18;
// The clip in each show that plays from "active" on the closing hit.
constexpr std::string_view kLights = "lights";
// What shakes, all of it scenery that takes no tap.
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
  framesLeft_ = kFadeFrames;
  wasStriking_ = false;
  enterAfresh(look);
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
  for (std::size_t i = 0; i < kScenery.size(); ++i) {
    Clip* part = parent()->findChild<Clip>(kScenery[i]);
    if (part == nullptr) continue;
    if (!restTransforms_[i]) restTransforms_[i] = part->transform();
    part->setTransform(Matrix::translation(jolt) * *restTransforms_[i]);
  }
  if (static_cast<std::size_t>(++shakeFrame_) == kJolts.size()) shakeFrame_ = -1;
}

}  // namespace beltsim
