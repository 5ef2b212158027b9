/*
 * Collects the names of touched emblems in henshinText_ and compares them with henshinCorrect_,
 * which setUp() joins from the same table. Before the transformation each touch adds a name, and a
 * touch that breaks the order empties the text, except on the last emblem, where the check waits
 * for the voice. Afterwards the text holds the one emblem chosen for a final. OK takes the text
 * and empties it in either case, and isHenshin decides how it is read. The hints are worked out
 * from the same text every frame.
 */
#include "devices/wusral/wusral_panel.h"

#include <algorithm>
#include <array>
#include <utility>

#include "runtime/stage.h"

namespace beltsim {
namespace {

using Emblem = WusralPanel::Emblem;

// In the order that transforms.
constexpr Emblem kEmblems[] = {
    {"q", "krekfreirButton", "wusral21KrekfreirSound", "krekfreirFinal", "wusral21KrekfreirExtremeSound"},
    {"uzu", "gourkslenButton", "wusral21UzuSound", "uzuFinal", "wusral21UzuJisknafirSound"},
    {"yaiser", "yaiserButton", "wusral21YaiserSound", "yaiserFinal", "wusral21YaiserCosmicSound"},
    {"bomfeik", "bomfeikButton", "wusral21BomfeikSound", "bomfeikFinal", "wusral21BomfeikInfinitySound"},
    {"weskstil", "weskstilButton", "wusral21WeskstilSound", "weskstilFinal", "wusral21WeskstilStoploSound"},
    {"sendma", "sendmaButton", "wusral21SendmaSound", "sendmaFinal", "wusral21SendmaStefommoskSound"},
    {"paikfrand", "paikfrandButton", "wusral21PaikfrandSound", "paikfrandFinal",
     "wusral21PaikfrandRairdraxSound"},
    {"plimgram", "plimgramButton", "wusral21PlimgramSound", "plimgramFinal", "wusral21PlimgramDokmemSound"},
    {"poulkou", "poulkouButton", "wusral21PoulkouSound", "poulkouFinal", "wusral21PoulkouGeniusSound"},
    {"nailouk", "nailoukButton", "wusral21NailoukSound", "nailoukFinal", "wusral21NailoukGrandSound"},
    {"bresvejund", "bresvejundButton", "wusral21BresvejundSound", "bresvejundFinal",
     "wusral21StallotasSound"},
};

constexpr std::string_view kOkButton = "okButton";

// Gives null for an empty name too, which is how OK without a chosen emblem is recognised.
const Emblem* emblemNamed(std::string_view name) {
  const auto* found = std::ranges::find(kEmblems, name, &Emblem::name);
  return found == std::end(kEmblems) ? nullptr : found;
}

// The emblem that is due after these names; null unless they are the beginning of the order.
const Emblem* emblemAfter(std::string_view names) {
  // Each pass strips one name from the front. "quzu" loses "q", then "uzu", and the empty rest
  // gives yaiser as due. "uzu" alone does not start with "q", so the result is null. The complete
  // text also gives null, as no emblem is left; showState() tells the two apart.
  for (const Emblem& emblem : kEmblems) {
    if (names.empty()) return &emblem;
    if (!names.starts_with(emblem.name)) break;
    names.remove_prefix(emblem.name.size());
  }
  return nullptr;
}

}  // namespace

void WusralPanel::setUp() {
  play(entrySound_);
  ledAnimation().gotoAndPlay(label::kReady);
  for (const Emblem& emblem : kEmblems) {
    henshinCorrect_ += emblem.name;
    // The handler keeps a reference into the constant table, which outlives every panel.
    child(emblem.button).onTap([this, &emblem] { touchCommon(emblem); });
  }
  child("okButtonOver").onTap([this] { onOk(); });
  onEveryFrame([this] { showState(); });
}

void WusralPanel::touchCommon(const Emblem& emblem) {
  // Once transformed, a touch replaces the earlier choice, so one name and one lit button remain.
  if (member().isHenshin) {
    henshinText_.clear();
    removeLedWusral();
  }
  henshinText_ += emblem.name;
  child(emblem.button).gotoAndStop(label::kActive);
  SoundChain touchVoice = play(sound(emblem.touchVoice));
  if (member().isHenshin) return;
  // Emblems are told apart by address, which works because the handlers pass entries of the table
  // itself. Before the last one, the text only has to occur somewhere in the order: "uzuyaiser"
  // passes, while "qyaiser" does not and is dropped with its lights.
  if (&emblem == std::prev(std::end(kEmblems))) {
    touchVoice.thenDo([this] { afterLastVoice(); });
  } else if (henshinCorrect_.find(henshinText_) == std::string::npos) {
    // A run that starts in the middle of the order passes here; only OK turns it down.
    removeLedWusral();
    henshinText_.clear();
  }
}

void WusralPanel::afterLastVoice() {
  removeLedWusral();
  // The text stays as it is, right or wrong, because OK still has to judge it.
  if (henshinText_ != henshinCorrect_) return;
  ledAnimation().gotoAndPlay("loop");
  playLoop(loopSound_);
}

void WusralPanel::onOk() {
  stopAllSounds();
  ledAnimation().gotoAndStop(label::kNone);
  removeLedWusral();
  // Emptied before either branch, so the next touch starts a new run whatever comes of this one.
  const std::string text = std::exchange(henshinText_, {});
  if (member().isHenshin) return playFinal(emblemNamed(text));
  tryTransformation(text == henshinCorrect_);
}

void WusralPanel::tryTransformation(bool isComplete) {
  if (!isComplete) {
    child(kOkButton).gotoAndStop(label::kActive);
    // The OK button stays lit for as long as the touch sound plays.
    play(touchSound_).thenDo([this] { rest(kOkButton); });
    return;
  }
  member().isHenshin = true;
  play(henshinSound_);
  ledAnimation().gotoAndPlay(label::kHenshin);
  lightStage(StageLight::kTransformation);
}

void WusralPanel::playFinal(const Emblem* emblem) {
  SoundChain steps = play(rideSound_);
  // With no emblem chosen, the ride voice plays alone, without lights or a final.
  if (emblem == nullptr) return;
  ledAnimation().gotoAndPlay(emblem->finalLabel);
  // The final's LEDs start together with the ride voice. The stage light and the strike wait until
  // that voice ends, then come the emblem's own voice and, with the closing LEDs, the end voice.
  steps
      .thenDo([this] {
        lightStage(StageLight::kFinish);
        child("strike").gotoAndPlay("final");
      })
      .then(sound(emblem->finalVoice))
      .thenDo([this] { ledAnimation().gotoAndPlay("endFinal"); })
      .then(rideEndSound_);
}

void WusralPanel::removeLedWusral() const {
  // Puts all the buttons to rest, so nobody has to keep track of which are lit.
  for (const Emblem& emblem : kEmblems) rest(emblem.button);
  rest(kOkButton);
}

// Once transformed, the panel's screen shows each transformation and final while its voices play, with words
// of its own, and the prompt gives way to it.
void WusralPanel::showState() const {
  if (member().isHenshin) {
    if (stage().sound().voice()) return showHint(label::kNone, label::kNone);
    // The text is empty after the transformation and after each OK, so the prompt returns to
    // choosing.
    if (emblemNamed(henshinText_) == nullptr) return showHint("choose", label::kNone);
    return showHint("chosen", kOkButton);
  }
  if (const Emblem* due = emblemAfter(henshinText_)) return showHint("order", due->button);
  // Both cases point to OK, which transforms or clears the text. A run begun in the middle, such
  // as "uzu", already counts as astray here although touchCommon() lets it grow.
  showHint(henshinText_ == henshinCorrect_ ? "complete" : "astray", kOkButton);
}

void WusralPanel::showHint(std::string_view prompt, std::string_view nextControl) const {
  child("prompt").gotoAndStop(prompt);
  // The pointer has a label for each control, under the control's own name.
  child("pointer").gotoAndStop(nextControl);
}

}  // namespace beltsim
