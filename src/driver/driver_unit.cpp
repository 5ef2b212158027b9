/*
 * Gives a unit its default voices and LED cues for idling, transforming and finishing. A
 * transformation is one chain: a preamble, the active LEDs, the form's line, the completed LEDs
 * and an end line, with preamble and end line chosen by the same rule from the match. The helpers
 * take a chain and return it extended, so steps can be added in order. LEDs and slots belong to
 * the MainDriver found among the ancestors.
 */
#include "driver/driver_unit.h"

#include "catalogue/card_names.h"
#include "driver/led_labels.h"
#include "driver/main_driver.h"

namespace beltsim {
namespace {

constexpr ByPreamble kBeltPreamble{"tregrounriverGagalapenberkSound", "tregroDriverHenshin10ActiveSound",
                                   "tregroDriverHenshinActiveSound"};
constexpr ByPreamble kBeltEndLine{"tregrounriverGagalapenberkEndSound", "tregro10EndHenshinSound",
                                  "tregroEndHenshinSound"};

}  // namespace

MainDriver& DriverUnit::belt() const { return ancestor<MainDriver>(); }

// The belt's flags and the member's are different sets, and which one counts depends on the cards
// that are in at the time, so ask again after a card moves.
FlagPair DriverUnit::henshinFlagPair() const {
  if (belt().isExistOneCardIndriver()) return belt().ownFlags();
  return member().flags();
}

void DriverUnit::onAttached() { belt().clearAllLed(); }

void DriverUnit::idleLoop(Side /*side*/) {
  // The side does not matter, only whether both cards are in.
  switchToLoop(areBothCardsIn() ? "tregroRightLoopSound" : "tregroLeftLoopSound");
}

void DriverUnit::playHenshinSound(const MatchResult& match) {
  if (!match.henshinSound) {
    thenStandInLine(playPreamble(match), sound("tregroHenshinOtherSound"));
    return;
  }
  const SoundHandle endLine = matchPreamble(match, kBeltEndLine);
  thenFormLine(playPreamble(match), match.henshinSound).then([this, endLine] {
    // Only the normal end line gives way to the twin one; the cosmic and number-ten lines stay.
    // The cards are looked at when this step's turn comes, while endLine was fixed at the start.
    const bool isTwinForm =
        endLine.key() == kBeltEndLine.normal && cardRules().isExistCard(card::kTroultdil1on1);
    return isTwinForm ? sound("troultdiltroultdilHenshinEndSound") : endLine;
  });
}

void DriverUnit::finishReadyLoop() { playLoop(sound("tregroDriverFinishLoopSound")); }

void DriverUnit::playFinishSound(const MatchResult& match) {
  playNamedFinish(match, "tregroDriverFinishSound");
}

void DriverUnit::emptyBothSlots() {
  for (const Side side : kSides) belt().emptySlot(side);
}

void DriverUnit::switchToLoop(std::string_view key) {
  stopAllSounds();
  playLoop(sound(key));
}

SoundHandle DriverUnit::matchPreamble(const MatchResult& match, const ByPreamble& keys) const {
  // Cosmic outranks number ten, which needs both a best match and a number-ten card. A best match
  // without that card gets the normal key.
  if (match.isFantaCosmic) return sound(keys.cosmic);
  return sound(match.isBestMatch && cardRules().isExistNumberTenCard() ? keys.numberTen : keys.normal);
}

SoundChain DriverUnit::playPreamble(const MatchResult& match) {
  return play(matchPreamble(match, kBeltPreamble));
}

SoundChain DriverUnit::playPreamble(const MatchResult& match, const ByPreamble& unitKeys) {
  // The chain returned is that of the belt's own preamble, so whatever the caller adds follows
  // that one and not the unit's.
  play(matchPreamble(match, unitKeys));
  return playPreamble(match);
}

SoundChain DriverUnit::thenFormLine(SoundChain chain, SoundHandle line) {
  // Reads from the inside out: LEDs to active, then the line, then LEDs to complete.
  return thenLed(thenLed(std::move(chain), label::kActive).then(line), led::kActiveComplete);
}

SoundChain DriverUnit::thenStandInLine(SoundChain chain, SoundHandle line) {
  return thenLed(thenLed(std::move(chain), label::kActive).then(line), label::kNone);
}

SoundChain DriverUnit::thenLed(SoundChain chain, std::string_view label) {
  // The step keeps just a view of the label, so the text must last until the step runs; a constant
  // does.
  return chain.thenDo([this, label] { belt().areaLed().gotoAndPlay(label); });
}

void DriverUnit::playNamedFinish(const MatchResult& match, std::string_view closingKey) {
  if (match.finishSound) {
    play(match.finishSound).then(sound(closingKey));
  } else {
    // Without a finish line of its own, the match gets the closing sound alone, and the LEDs go
    // out after it.
    thenLed(play(sound(closingKey)), label::kNone);
  }
}

}  // namespace beltsim
