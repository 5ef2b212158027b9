/*
 * Takes the rainbow unit from sleep to docking and then speaks for it through cards,
 * transformation and finish. The first tap on the creature wakes it and the second docks it, which
 * is also when takesCards() turns true and the slot buttons come back. The unit and its creature
 * share member().isReadyFinish: the third buff sets it, and the finish sound uses it up.
 */
#include "driver/units/plonturfa_unit.h"

#include <algorithm>
#include <array>
#include <utility>

#include "catalogue/card_names.h"

namespace beltsim {
namespace {

constexpr ByPreamble kPreamble{"plonturfaUnitTulgrotaskGaGaGaSound", "plonturfaUnitTulgrotaskNumber10Sound",
                               "plonturfaUnitTulgrotaskSound"};
constexpr std::string_view kOwnLoop = "plonturfaUnitLoopSound";
constexpr std::array kOwnCards = {card::kPlonturfa, card::kPlonturfo, card::kTroultdil1on1,
                                  card::kNoxkoumusk};

}  // namespace

void PlonturfaUnit::setUp() {
  child("urfaActive").onTap([this] { onCreatureTap(); });
}

void PlonturfaUnit::onAttached() {
  DriverUnit::onAttached();
  emptyBothSlots();
  // The buttons stay disabled until dock() sets them to none, in step with takesCards().
  for (const Side side : kSides) shell().setSlotButton(side, label::kDisable);
}

void PlonturfaUnit::onCreatureTap() {
  // isStart() stays true once the creature is awake, so this test must come first, or the second
  // tap would wake it again.
  if (creature().isStart()) return dock();
  wake();
}

void PlonturfaUnit::wake() {
  stopAllSounds();
  play(sound("plonturfaUnitBeforeReadygoSound"));
  creature().startPlonturfe();
  child("urfaActive").gotoAndStop(label::kReady);
}

// The docking frames have no tap area, so this happens once and no stray tap can reset the slot buttons.
void PlonturfaUnit::dock() {
  gotoAndPlay(label::kActive);
  stopAllSounds();
  creature().dock();
  for (const Side side : kSides) shell().setSlotButton(side, label::kNone);
  play(sound("plonturfaUnitReadygoSound")).thenLoop(sound(kOwnLoop));
}

SoundHandle PlonturfaUnit::callCard(const CardSlot& slot) {
  play(slot.card().plonturfaUnitNameSound).then(sound("plonturfaUnitRainbowReadCardSound"));
  return slot.card().activeSound;
}

void PlonturfaUnit::idleLoop(Side side) {
  const bool isOwnCard = std::ranges::count(kOwnCards, member().slot(side).base()) != 0;
  switchToLoop(isOwnCard ? kOwnLoop : "plonturfaUnitOtherCardLoopSound");
}

void PlonturfaUnit::playHenshinSound(const MatchResult& match) {
  // The finish buffs count on the same number as the voices, so it goes back to 1 before a new
  // phase.
  creature().restartVoices();
  SoundChain preamble = playPreamble(match, kPreamble);
  // A transformation voice is preferred, then the name of the finish. Only a pair with neither has
  // its cards called one by one.
  if (match.henshinSound) {
    thenFormLine(preamble, match.henshinSound);
  } else if (match.finishSound) {
    preamble.then(match.finishSound).then(sound("plonturfaUnitHerewegoFormNameSound"));
  } else {
    preamble.thenDo([this] { callCardsByName(); });
  }
}

// The right slot is looked at only when its turn comes: a card picked meanwhile is called too.
void PlonturfaUnit::callCardsByName() {
  callIfHeld(member().itemLeft).thenDo([this] {
    callIfHeld(member().itemRight).then(sound("plonturfaUnitHerewegoCardNameSound"));
  });
}

SoundChain PlonturfaUnit::callIfHeld(const CardSlot& slot) {
  // An empty slot gives an empty chain rather than none, so the caller can still hang its next
  // step on it: with only the right card in, the left call adds nothing and the right one follows.
  return slot.isEmpty() ? chain() : play(slot.card().plonturfaUnitNameSound);
}

void PlonturfaUnit::finishReadyLoop() {
  creature().restartVoices();
  playLoop(sound("plonturfaUnitFinishLoopSound"));
}

void PlonturfaUnit::playFinishSound(const MatchResult& /*match*/) {
  // Reading and clearing go together, so one raised finish gives one rainbow sound.
  const bool isRainbow = std::exchange(member().isReadyFinish, false);
  play(sound(isRainbow ? "plonturfaUnitFinishTregroRainbowFeverSound" : "plonturfaUnitFinishFeverSound"));
  // After exactly three pats the count stands at 4, and a later pat would go on from there instead
  // of from 1.
  if (isRainbow) creature().restartVoices();
}

}  // namespace beltsim
