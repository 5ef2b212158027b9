/*
 * Moves the boosters and keeps the look, the sound and the unit name of the two modes together. A
 * tap on a booster's button changes all three, while setBurst() leaves member().unitName alone, so
 * an outside caller must pass the mode that the name already stands for.
 */
#include "driver/units/tregroufestulsain_core.h"

#include <array>
#include <utility>

namespace beltsim {
namespace {

constexpr const char* kLeftButton = "boostLeft.activeButton";
constexpr const char* kRightButton = "boostRight.activeButton";
constexpr std::array kBurstParts = {"boostLeft.boostBg", "boostRight.boostBg", kLeftButton, kRightButton,
                                    "gesFace"};

}  // namespace

void TregroufestulsainCore::setUp() {
  for (const char* button : {kLeftButton, kRightButton}) child(button).onTap([this] { openBoostTregroun(); });
}

void TregroufestulsainCore::openWingFestulsain() {
  // The swing happens on the first call only; the fire below runs on each.
  if (!std::exchange(isOpenWingFestulsain_, true)) {
    activate("boostLeft");
    activate("boostRight");
  }
  activate("fireAnimationLeft");
  activate("fireAnimationRight");
}

void TregroufestulsainCore::openBoostTregroun() {
  stopAllSounds();
  // setBurst() updates isOpenBoost_, so the next line already reads the new mode.
  setBurst(!isOpenBoost_);
  member().unitName = isOpenBoost_ ? unit::kGeskedamdriver : unit::kTregroufestulsain;
}

void TregroufestulsainCore::setBurst(bool isBurst) {
  isOpenBoost_ = isBurst;
  for (const char* part : kBurstParts) setActive(part, isBurst);
  play(isBurst ? geskedamdriverSound_ : tregroufestulsainSound_);
}

}  // namespace beltsim
