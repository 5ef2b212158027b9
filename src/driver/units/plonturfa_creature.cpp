/*
 * Answers taps on the creature's head and redraws its buff lamp on every frame. A tap goes one of
 * three ways: an undocked line, a docked line, or a step towards the rainbow finish when docked
 * with member().isFinish set. All three move the same numberVoice_, and dock() does not reset it,
 * so code that needs a count from the start has to call restartVoices() first.
 */
#include "driver/units/plonturfa_creature.h"

#include <array>
#include <utility>

namespace beltsim {
namespace {

constexpr std::array kUndockedVoices = {
    "plonturfaUnitVoice1Sound",  "plonturfaUnitVoice2Sound",  "plonturfaUnitVoice3Sound",
    "plonturfaUnitVoice4Sound",  "plonturfaUnitVoice5Sound",  "plonturfaUnitVoice6Sound",
    "plonturfaUnitVoice7Sound",  "plonturfaUnitVoice8Sound",  "plonturfaUnitVoice9Sound",
    "plonturfaUnitVoice10Sound", "plonturfaUnitVoice11Sound", "plonturfaUnitVoice12Sound",
    "plonturfaUnitVoice13Sound", "plonturfaUnitVoice14Sound",
};
constexpr std::array kDockedVoices = {
    "plonturfaUnitIndriverVoice1Sound",  "plonturfaUnitIndriverVoice2Sound",
    "plonturfaUnitIndriverVoice3Sound",  "plonturfaUnitIndriverVoice4Sound",
    "plonturfaUnitIndriverVoice5Sound",  "plonturfaUnitIndriverVoice6Sound",
    "plonturfaUnitIndriverVoice7Sound",  "plonturfaUnitIndriverVoice8Sound",
    "plonturfaUnitIndriverVoice9Sound",  "plonturfaUnitIndriverVoice10Sound",
    "plonturfaUnitIndriverVoice11Sound",
};

constexpr std::array kFlaps = {"urfaLeft", "urfaRight"};
// Three pats raise the finish. The count goes one silent step further before it starts over.
constexpr std::size_t kLastBuffStep = 4;

constexpr std::string_view kOneBuff = "oneBuff";
constexpr std::string_view kTwoBuffs = "twoBuffs";

}  // namespace

void PlonturfaCreature::setUp() {
  child("urfaHead").onTap([this] { onHeadTap(); });
  for (const char* flap : kFlaps) child(flap).onTap([this] { closeUrfaWing(); });
  onEveryFrame([this] { showState(); });
}

void PlonturfaCreature::startPlonturfe() {
  child("urfaHead").gotoAndStop(label::kActive);
  activate("wingLeft");
  activate("wingRight");
  isStart_ = true;
}

void PlonturfaCreature::turnFlaps(bool isOpen) {
  // The new state is stored and the old one compared in one step, so flaps already in the wanted
  // position do not play their movement again.
  if (std::exchange(isOpenWing_, isOpen) == isOpen) return;
  for (const char* flap : kFlaps) child(flap).gotoAndPlay(isOpen ? label::kActive : label::kUnactive);
}

void PlonturfaCreature::onHeadTap() {
  activate("urfaHead.urfaAnimation");
  activate("urfaHead.head");
  if (!unitIndriver_) {
    stopAllSounds();
    sayNext(kUndockedVoices);
  } else if (member().isFinish) {
    buff();
  } else {
    sayNext(kDockedVoices);
  }
}

void PlonturfaCreature::sayNext(std::span<const char* const> cycle) {
  // The count can be too high just after docking: with 12 left from the undocked cycle and 11
  // docked lines, this pat plays nothing, and the next line sets the count back to 1.
  if (numberVoice_ <= cycle.size()) play(sound(cycle[numberVoice_ - 1]));
  if (++numberVoice_ > cycle.size()) restartVoices();
}

void PlonturfaCreature::buff() {
  // Once isReadyFinish is set the count is not restarted, so further pats run on past 3 and return
  // silently. A restart here would play the buffs over again on a finish that is already raised.
  if (!member().isReadyFinish && numberVoice_ > kLastBuffStep) restartVoices();
  const std::size_t step = numberVoice_++;
  if (step == 1) play(sound("plonturfaUnitBuffFinish1Sound"));
  if (step == 2) play(sound("plonturfaUnitBuffFinish2Sound"));
  if (step != 3) return;
  member().isReadyFinish = true;
  stopAllSounds();
  play(sound("plonturfaUnitBuffFinish3Sound")).thenLoop(sound("plonturfaUnitBuffFinish3LoopSound"));
}

void PlonturfaCreature::showState() const { child("buffLamp").gotoAndStop(buffLabel()); }

std::string_view PlonturfaCreature::buffLabel() const {
  if (member().isReadyFinish) return label::kActive;
  if (!member().isFinish) return label::kNone;
  // The count holds the step to come, not the one done, so 2 means one pat so far and 3 means two.
  if (numberVoice_ == 2) return kOneBuff;
  return numberVoice_ == 3 ? kTwoBuffs : label::kReady;
}

}  // namespace beltsim
