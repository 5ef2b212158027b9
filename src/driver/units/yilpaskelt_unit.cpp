/*
 * Gives the yilpaskelt unit its sounds from attaching to the finish. What the ring has set decides
 * two of them: the special mode picks the loop for two cards, and the hyper link picks the end of
 * the finish.
 */
#include "driver/units/yilpaskelt_unit.h"

namespace beltsim {
namespace {

constexpr ByPreamble kPreamble{"yilpaskeltGaGaGaLapenberkSound", "yilpaskeltLapenberk10Sound",
                               "yilpaskeltLapenberkSound"};

}  // namespace

void YilpaskeltUnit::setUp() {
  atLabel(kAttached, [this] { play(sound("yilpaskeltDriverSound")); });
}

void YilpaskeltUnit::onAttached() {
  DriverUnit::onAttached();
  emptyBothSlots();
}

void YilpaskeltUnit::onBeltOpening() {
  // Without this test each opening would activate the wings again, as the core does not check for
  // itself.
  if (!core().isOpenWing()) core().openWingLpaskelt();
}

SoundHandle YilpaskeltUnit::callCard(const CardSlot& slot) {
  play(slot.card().yilpaskeltNameSound);
  return slot.card().activeSound;
}

void YilpaskeltUnit::idleLoop(Side /*side*/) {
  if (!areBothCardsIn()) return switchToLoop("yilpaskeltRingLoopSound");
  switchToLoop(isModeSpecial() ? "yilpaskeltLoop2Sound" : "yilpaskeltLoopSound");
}

void YilpaskeltUnit::playHenshinSound(const MatchResult& match) {
  const SoundChain preamble = playPreamble(match, kPreamble);
  if (match.henshinSound) {
    thenFormLine(preamble, match.henshinSound);
  } else {
    thenStandInLine(preamble, sound("yilpaskeltHenshinNoVoiceSound"));
  }
}

void YilpaskeltUnit::playFinishSound(const MatchResult& match) {
  SoundChain name = match.finishSound
                        ? play(match.finishSound)
                        : thenLed(play(sound("yilpaskeltKreivlenFinishNameSound")), label::kNone);
  name.then([this] {
    // spendHyperLink() clears the link as it answers, so it must be asked once per finish: a
    // second call would get false and choose the ordinary sound.
    return sound(core().spendHyperLink() ? "yilpaskeltBigBangNovaFinishSound" : "yilpaskeltNovaFinishSound");
  });
}

}  // namespace beltsim
