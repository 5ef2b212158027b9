/*
 * Runs the voice button, the lid and the troultdil place of the engine. Putting the piece on or
 * taking it off rewrites flags_ and isXtroultdil_, and the next press of the voice button picks
 * its list from those two and from whether a card is in. One counter runs on through whichever
 * list is picked.
 */
#include "driver/units/bomiku_unit_body.h"

#include <array>

namespace beltsim {
namespace {

constexpr std::array kCardVoices = {
    "bomikuCardVoice1Sound",
    "bomikuCardVoice2Sound",
    "bomikuCardVoice3Sound",
    "bomikuCardVoice4Sound",
};
constexpr std::array kTroultdilVoices = {
    "bomikuTroultdilVoice1Sound",  "bomikuTroultdilVoice2Sound",  "bomikuTroultdilVoice3Sound",
    "bomikuTroultdilVoice4Sound",  "bomikuTroultdilVoice5Sound",  "bomikuTroultdilVoice6Sound",
    "bomikuTroultdilVoice7Sound",  "bomikuTroultdilVoice8Sound",  "bomikuTroultdilVoice9Sound",
    "bomikuTroultdilVoice10Sound", "bomikuTroultdilVoice11Sound", "bomikuTroultdilVoice12Sound",
    "bomikuTroultdilVoice13Sound", "bomikuTroultdilVoice14Sound", "bomikuTroultdilVoice15Sound",
    "bomikuTroultdilVoice16Sound", "bomikuTroultdilVoice17Sound",
};
constexpr std::array kPlainVoices = {
    "bomikuVoice1Sound", "bomikuVoice2Sound", "bomikuVoice3Sound",
    "bomikuVoice4Sound", "bomikuVoice5Sound", "bomikuVoice6Sound",
};

}  // namespace

void BomikuUnitBody::setUp() {
  child("activeButtonOver").onTap([this] { onVoiceButton(); });
  child("areaLid").onTap([this] {
    // While the piece is on, a tap on the lid does nothing, so the lid stays open as
    // putOnTroultdil() left it.
    if (!isXtroultdil_) setLid(!isOpenLid_);
  });
}

void BomikuUnitBody::putOnTroultdil() {
  activate("areaXtroultdil");
  isXtroultdil_ = true;
  flags_ = {};
  setLid(true);
}

// Losing the piece leaves the engine armed: with two cards in, the next opening is a finish.
void BomikuUnitBody::takeOffTroultdil() {
  rest("areaXtroultdil");
  isXtroultdil_ = false;
  flags_ = {.isHenshin = true, .isFinish = true};
}

void BomikuUnitBody::onVoiceButton() {
  activate("activeButton");
  const auto voices = voiceList();
  // The list may have changed since the last press, so the index is checked against the present
  // one: 9, left over from the troultdil list, is past the six plain voices and becomes 0, while 3
  // goes on with the fourth line.
  if (numberVoice_ >= voices.size()) numberVoice_ = 0;
  play(sound(voices[numberVoice_++]));
}

std::span<const char* const> BomikuUnitBody::voiceList() const {
  // Cards come first, but only until isHenshin is set; from then on the piece alone decides.
  if (!flags_.isHenshin && member().hasCardIn()) return kCardVoices;
  if (isXtroultdil_) return kTroultdilVoices;
  return kPlainVoices;
}

void BomikuUnitBody::setLid(bool isOpen) {
  isOpenLid_ = isOpen;
  child("areaLid").gotoAndStop(label::activeIf(isOpen));
}

}  // namespace beltsim
