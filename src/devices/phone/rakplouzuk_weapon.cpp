/*
 * Walks through a fixed table of voices, one step per press, and starts again after the last.
 */
#include "devices/phone/rakplouzuk_weapon.h"

#include <array>

namespace beltsim {
namespace {

// The seventh is played once like the others, whatever its name says.
constexpr std::array kStepVoices = {
    "rakplouzukPress1Sound", "rakplouzukPress2Sound",  "rakplouzukPress3Sound",     "rakplouzukPress4Sound",
    "rakplouzukPress5Sound", "rakplouzukPress6Sound",  "rakplouzukPress7LoopSound", "rakplouzukPress8Sound",
    "rakplouzukPress9Sound", "rakplouzukPress10Sound", "rakplouzukPress11Sound",    "rakplouzukPress12Sound",
};

}  // namespace

void RakplouzukWeapon::setUp() {
  play(entrySound_);
  child("activeButton").onTap([this] { onButton(); });
}

void RakplouzukWeapon::onButton() {
  stopAllSounds();
  activate("activeButton");
  play(pressSound_).then(sound(kStepVoices[numberRakplouzuk_]));
  showMove();
  activate("works");
  // The screen counts from one, so the first press, at index 0, shows 1.
  showCount("screen", static_cast<int>(numberRakplouzuk_) + 1);
  // Advanced only after the voice and screen have used it. At index 11 the screen shows 12 and (11
  // + 1) % 12 gives 0, so the index stays inside the table.
  numberRakplouzuk_ = (numberRakplouzuk_ + 1) % kStepVoices.size();
}

}  // namespace beltsim
