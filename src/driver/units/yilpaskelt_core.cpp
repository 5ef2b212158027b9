/*
 * Turns taps on the ring into a choice of mode before the transformation and into a charge for the
 * hyper link after it. Tap handlers change only state, sound and the ring's own animation, while
 * the lamps are redrawn from that state on every frame.
 */
#include "driver/units/yilpaskelt_core.h"

#include <utility>

namespace beltsim {
namespace {

constexpr std::string_view kSpecial = "special";
constexpr std::string_view kLinked = "linked";

}  // namespace

void YilpaskeltCore::setUp() {
  child("ringButton").onTap([this] { onRingTap(); });
  onEveryFrame([this] { showState(); });
}

void YilpaskeltCore::openWingLpaskelt() {
  activate("wingLeft");
  activate("wingRight");
  isOpenWing_ = true;
}

bool YilpaskeltCore::spendHyperLink() {
  // A ring charged only halfway starts over too, though the answer is then false.
  isReadyHyperLink_ = false;
  return std::exchange(isHyperLink_, false);
}

void YilpaskeltCore::onRingTap() {
  stopAllSounds();
  activate("animationRing");
  activate("ringButton");
  if (member().isHenshin) return chargeLink();
  chooseMode();
}

void YilpaskeltCore::chooseMode() {
  // The stored choice is used and then flipped: the first tap gives normal, the second special,
  // the third normal again.
  isModeSpecial_ = readyChangeMode_;
  readyChangeMode_ = !readyChangeMode_;
  play(isModeSpecial_ ? ringActive2Sound_ : ringActive1Sound_).thenLoop(ringLoopSound_);
}

void YilpaskeltCore::chargeLink() {
  // The first tap readies the link and the second arms it. Further taps only play the link sound
  // again until spendHyperLink() clears both flags.
  if (isReadyHyperLink_) {
    isHyperLink_ = true;
    play(linkSound_).thenLoop(linkLoopSound_);
  } else {
    isReadyHyperLink_ = true;
    play(ringActive1Sound_).thenLoop(ringLoopFinishSound_);
  }
}

void YilpaskeltCore::showState() const {
  const std::string_view mode = isModeSpecial_ ? kSpecial : label::kNone;
  child("modeLamp").gotoAndStop(mode);
  child("modeCaption").gotoAndStop(mode);
  child("linkLamp").gotoAndStop(linkLabel());
}

std::string_view YilpaskeltCore::linkLabel() const {
  if (!member().isHenshin) return label::kNone;
  if (isHyperLink_) return kLinked;
  return isReadyHyperLink_ ? label::kReady : label::kActive;
}

}  // namespace beltsim
