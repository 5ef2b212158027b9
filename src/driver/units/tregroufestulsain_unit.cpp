/*
 * Chooses the igniter's sounds at each stage, from switching on through loops and transformation
 * to the finish. Each stage asks isBurst() afresh, and that goes by member().unitName, which the
 * core's buttons rewrite, so a switch of mode holds from the next sound chosen. A loop or chain
 * chosen earlier is not picked again here.
 */
#include "driver/units/tregroufestulsain_unit.h"

#include "catalogue/card_names.h"
#include "driver/led_labels.h"

namespace beltsim {
namespace {

constexpr ByPreamble kFire{"tregroufestulsainFireFantasyCosmicSound", "tregroufestulsainFireNumber10Sound",
                           "tregroufestulsainFireSound"};
constexpr ByPreamble kBurst{"geskedamdriverGGGPlibrammaxBurstSound",
                            "geskedamdriverNumber10PlibrammaxBurstSound",
                            "geskedamdriverPlibrammaxBurstSound"};
constexpr std::string_view kIgniterLoop = "tregroufestulsainLoopSound";

}  // namespace

void TregroufestulsainUnit::setUp() {
  atLabel(kAttached, [this] { switchOn(); });
}

void TregroufestulsainUnit::switchOn() {
  stopAllSounds();
  if (isBurst()) {
    // The name already says burst, so the mode is set outright; going through the button's toggle
    // would depend on the state the core happened to be in.
    core().openWingFestulsain();
    core().setBurst(true);
  } else {
    play(sound("tregroufestulsainTurnOnSound")).thenLoop(sound(kIgniterLoop));
  }
}

SoundHandle TregroufestulsainUnit::callCard(const CardSlot& slot) {
  play(slot.card().onlySound).then(sound("geskedamdriverAddSound"));
  return slot.card().activeSound;
}

void TregroufestulsainUnit::idleLoop(Side /*side*/) {
  if (isBurst()) {
    // The loop depends on how many cards are in, not on which side changed, so the side is not
    // needed.
    return switchToLoop(areBothCardsIn() ? "geskedamdriverLoop2Sound" : "geskedamdriverLoop1Sound");
  }
  switchToLoop(areBothCardsIn() ? "tregroufestulsainLoop2Sound" : kIgniterLoop);
}

void TregroufestulsainUnit::playHenshinSound(const MatchResult& match) {
  if (isBurst()) return playHenshinSoundGeskedamdriver(match);
  playHenshinSoundTregroufestulsain(match);
}

// Most pairs have no transformation voice here, and are announced by the name of their finish.
void TregroufestulsainUnit::playHenshinSoundTregroufestulsain(const MatchResult& match) {
  const SoundChain preamble = playPreamble(match, kFire);
  const SoundHandle standIn = sound("tregroufestulsainOtherHenshinSound");
  if (match.henshinSound) {
    thenFormLine(preamble, match.henshinSound);
  } else if (match.finishSound) {
    // The handle is captured by value because the step may run after this method has returned,
    // when the local standIn is gone.
    SoundChain lead = thenLed(preamble, label::kActive).thenDo([this, standIn] { play(standIn); });
    thenLed(lead.then(sound("tregroufestulsainBeforeHenshinSound")).then(match.finishSound),
            led::kActiveComplete);
  } else {
    thenStandInLine(preamble, standIn);
  }
}

void TregroufestulsainUnit::playHenshinSoundGeskedamdriver(const MatchResult& match) {
  const SoundChain preamble = playPreamble(match, kBurst);
  if (!match.henshinSound) {
    thenStandInLine(preamble, sound("geskedamdriverHenshinOtherSound"));
    return;
  }
  thenFormLine(preamble, match.henshinSound).thenDo([this] {
    if (hasClosingLine()) play(sound("geskedamdriverHenshinEndSound"));
  });
}

// The line is left out only when sloxvokix is there together with zergisplok or noxkoumusk.
// Sloxvokix alone keeps it, and so do the other two when sloxvokix is missing.
bool TregroufestulsainUnit::hasClosingLine() const {
  const CardRules& rules = cardRules();
  if (!rules.isExistOriginCard(card::kSloxvokix)) return true;
  return !rules.isExistOriginCard(card::kZergisplok) && !rules.isExistOriginCard(card::kNoxkoumusk);
}

void TregroufestulsainUnit::finishReadyLoop() {
  playLoop(sound(isBurst() ? "geskedamdriverFinishLoopSound" : "tregroufestulsainFinishLoopSound"));
}

void TregroufestulsainUnit::playFinishSound(const MatchResult& match) {
  // Only igniter mode uses the match for its finish; in burst mode each pair gets the same sound.
  if (!isBurst()) return playNamedFinish(match, "tregroufestulsainFinishSound");
  play(sound("geskedamdriverFinishSound"));
}

}  // namespace beltsim
