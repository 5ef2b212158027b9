/*
 * Voices the rail engine in two modes through one set of methods, which take their sounds from the
 * table that suits the body at that moment. The body keeps flags of its own, and these, not the
 * shared pair, tell the belt which move comes next. With its own cards a transforming pull plays
 * the engine's preamble and form line. With others it is handed back to the belt's finish, which
 * calls playFinishSound() here after the chime.
 */
#include "driver/units/bomiku_unit.h"

#include "catalogue/card_names.h"
#include "driver/main_driver.h"

namespace beltsim {

// All that differs between the bare engine and the engine with the troultdil piece on.
struct BomikuUnit::LineMode {
  std::string_view partner;  // the base that goes with "bomiku"; empty for an empty slot
  std::string_view ownCardsLoop;
  std::string_view otherCardsLeadIn;
  std::string_view otherCardsLoop;
  ByPreamble preamble;
  std::string_view henshinLine;
  std::string_view finishLoop;
  std::string_view ownFinish;
  std::string_view twoCardFinish;
};

const BomikuUnit::LineMode BomikuUnit::kPlainMode{
    .partner = "",
    .ownCardsLoop = "bomikuUnitLinerOnLinerLoopSound",
    .otherCardsLeadIn = "bomikuUnitLinerOnSound",
    .otherCardsLoop = "bomikuUnitLinerOnLoopSound",
    .preamble = {"bomikuUnitGGTrokeiryaiSound", "bomikuUnitNumber10TrokeiryaiSound",
                 "bomikuUnitTrokeiryaiSound"},
    .henshinLine = "bomikuUnitHenshinSound",
    .finishLoop = "bomikuUnitFinishLoopSound",
    .ownFinish = "bomikuUnitFinishSound",
    .twoCardFinish = "bomikuUnitIronTregrounFinishSound",
};

const BomikuUnit::LineMode BomikuUnit::kTroultdilMode{
    .partner = card::kFraiklegik,
    .ownCardsLoop = "bomikuUnitTroultdilOnLinerLoopSound",
    .otherCardsLeadIn = "bomikuUnitUnisonSound",
    .otherCardsLoop = "bomikuUnitTroultdilOnLoopSound",
    .preamble = {"bomikuUnitTroultdilGGTrokeiryaiSound", "bomikuUnitTroultdilNumber10TrokeiryaiSound",
                 "bomikuUnitTroultdilTrokeiryaiSound"},
    .henshinLine = "bomikuUnitPlatinumHenshinSound",
    .finishLoop = "bomikuUnitTroultdilFinishLoopSound",
    .ownFinish = "bomikuUnitTroultdilFinishSound",
    .twoCardFinish = "bomikuUnitPlantinumTregrounFinishSound",  // the asset is spelt so
};

void BomikuUnit::setUp() {
  atLabel(kAttached, [this] { announce("bomikuUnitLinerOnLinerSound", kPlainMode); });
}

void BomikuUnit::attachTroultdil() {
  // The piece goes on first, so whatever asks for the mode from here on gets the troultdil sounds.
  // Rearming then closes the belt and drops its flags, so the new mode starts from an
  // untransformed belt.
  body().putOnTroultdil();
  belt().driverRearm();
  announce("bomikuUnitTroultdilOnLinerSound", kTroultdilMode);
}

void BomikuUnit::removeTroultdil() {
  body().takeOffTroultdil();
  belt().driverRearm();
  stopAllSounds();
  play(sound("bomikuUnitTroultdilOutSound"));
}

void BomikuUnit::announce(std::string_view key, const LineMode& mode) {
  stopAllSounds();
  // Capturing the mode by reference is sound because both tables are static constants that outlive
  // the callback. Whether a card is there is asked only when the announcement ends, so one
  // delivered meanwhile still gets its loop.
  play(sound(key)).thenDo([this, &mode] {
    if (member().hasCard()) {
      playLoop(sound(holdsOwnCards(mode) ? mode.ownCardsLoop : modeNow().otherCardsLoop));
    }
  });
}

const BomikuUnit::LineMode& BomikuUnit::modeNow() const {
  return body().isXtroultdil() ? kTroultdilMode : kPlainMode;
}

bool BomikuUnit::holdsOwnCards(const LineMode& mode) const {
  // The answer depends on the mode: "bomiku" with "fraiklegik" counts as its own pair only with
  // the troultdil piece on.
  return cardRules().isExistOriginCard(card::kBomiku) && cardRules().isExistOriginCard(mode.partner);
}

// With one card in the belt, the belt's own flags must agree with the engine's.
FlagPair BomikuUnit::henshinFlagPair() const {
  const FlagPair engine = body().flags();
  if (!belt().isExistOneCardIndriver()) return engine;
  const FlagPair own = belt().ownFlags();
  // Delivering a card sets the engine's finish flag while driverRearm() clears the belt's. With
  // one card in, the finish therefore reads as unarmed until a closing arms both.
  return {.isHenshin = engine.isHenshin && own.isHenshin, .isFinish = engine.isFinish && own.isFinish};
}

// Here the belt waits for the unit's call, not for the card's own voice.
SoundHandle BomikuUnit::callCard(const CardSlot& slot) {
  play(slot.card().activeSound);
  return slot.card().bomikuNameSound;
}

void BomikuUnit::idleLoop(Side /*side*/) {
  const LineMode& mode = modeNow();
  // Once transformed, the engine takes the lead-in and the other loop even with its own cards in.
  if (!body().flags().isHenshin && holdsOwnCards(mode)) return switchToLoop(mode.ownCardsLoop);
  play(sound(mode.otherCardsLeadIn)).thenDo([this, &mode] { switchToLoop(mode.otherCardsLoop); });
}

void BomikuUnit::playHenshinSound(const MatchResult& match) {
  if (hasOwnCards()) return playHenshinSoundBomiku(match);
  // The body is not marked as transformed on this path, though the belt has already set its own
  // flags.
  belt().playFinishSoundTregrounriver(match);
}

void BomikuUnit::playHenshinSoundBomiku(const MatchResult& match) {
  const LineMode& mode = modeNow();
  body().markTransformed();
  thenFormLine(play(matchPreamble(match, mode.preamble)), sound(mode.henshinLine));
}

void BomikuUnit::finishReadyLoop() { playLoop(sound(modeNow().finishLoop)); }

void BomikuUnit::playFinishSound(const MatchResult& /*match*/) {
  const LineMode& mode = modeNow();
  // The last line calls both cards by name, so a belt with an empty slot has to take the engine's
  // own finish.
  if (member().itemLeft.isEmpty() || member().itemRight.isEmpty() || holdsOwnCards(mode)) {
    play(sound(mode.ownFinish));
    return;
  }
  play(member().itemLeft.card().bomikuNameSound)
      .then(member().itemRight.card().bomikuNameSound)
      .then(sound(mode.twoCardFinish));
}

}  // namespace beltsim
