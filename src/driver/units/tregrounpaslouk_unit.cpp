/*
 * Speaks for the sword unit around one card that comes from the menu instead of a belt slot.
 * deliverOtherMenuCard() gives the card's name to the belt, and the transformation and finish read
 * it back from there, so the unit keeps no copy. Names and transformation lines come from a table
 * with a fallback entry, and finish calls from finishCallOf(). Wherever a call is empty,
 * soundOrCardName() puts the card's plain name in its place.
 */
#include "driver/units/tregrounpaslouk_unit.h"

#include <algorithm>

#include "catalogue/card_names.h"
#include "driver/main_driver.h"
#include "state/card_art.h"
#include "state/sword_voices.h"

namespace beltsim {
namespace {

constexpr std::string_view kOnLoop = "tregroupaslouKaskrarkOnLoopSound";

// What the sword says for one card. Where the call is empty, it says the card's plain name.
struct SwordCard {
  std::string_view name;
  std::string_view nameCall;
  std::string_view henshinLine;
  // A row that gives no fourth value keeps the common loop; guskbelrek is the one that brings its
  // own.
  std::string_view loop = kOnLoop;
};

// Two assets are spelt "Fisvlark".
constexpr SwordCard kSwordCards[] = {
    {"vloukrand", "extregropasloukVloukrandNameSound", "extregropasloukVloukrandHenshinSound"},
    {"gorkloult", "extregropasloukGorkloultNameSound", "extregropasloukGorkloultHenshinSound"},
    {"fenehund", "extregropasloukFenehundNameSound", "extregropasloukFenehundHenshinSound"},
    {"peiyaisslo", "extregropasloukPeiyaissloNameSound", "extregropasloukPeiyaissloHenshinSound"},
    {"tultmipesk", "extregropasloukTultmipeskNameSound", "extregropasloukTultmipeskHenshinSound"},
    {"toltsumsta", "extregropasloukToltsumstaNameSound", "extregropasloukToltsumstaHenshinSound"},
    {"fisvlirk", "extregropasloukFisvlarkNameSound", "extregropasloukFisvlarkHenshinSound"},
    {"vlairmas", "extregropasloukVlairmasNameSound", "extregropasloukVlairmasHenshinSound"},
    {"guskbelrek", "extregropasloukGuskbelrekNameSound", "extregropasloukGuskbelrekHenshinSound",
     "extregropasloukGuskbelrekLoopSound"},
    {"skolal", "extregropasloukSkolalNameSound", "extregropasloukSkolalHenshinSound"},
    {"bemtratrur", "extregropasloukBemtratrurNameSound", "extregropasloukBemtratrurHenshinSound"},
    {"bomiku", "extregropasloukBomikuNameSound", "extregropasloukBomikuHenshinSound"},
    {"fraiklegik", "extregropasloukFraiklegikNameSound", "extregropasloukFraiklegikHenshinSound"},
};
// The empty nameCall is deliberate input for soundOrCardName(), which then says the plain name of
// the card.
constexpr SwordCard kAnyOtherCard{"", "", "tregroupaslouHenshinOtherSound"};

// The result refers to a constant with static lifetime, so a caller may keep the reference for a
// later step of a sound chain.
const SwordCard& swordCardOf(const MainDriver& belt) {
  // The match is on the exact name, so a name without a row, the empty one included, ends at
  // kAnyOtherCard.
  const auto* found = std::ranges::find(kSwordCards, belt.tiltwomNameTregropaslouk(), &SwordCard::name);
  return found != std::end(kSwordCards) ? *found : kAnyOtherCard;
}

// The unit knows one card more than the sword in the hand does.
std::string_view finishCallOf(std::string_view name) {
  return name == card::kBomiku ? "bomikuOnlyNameSound" : swordFinishVoice(name);
}

}  // namespace

void TregrounpasloukUnit::setUp() {
  atLabel(kAttached, [this] { switchOn(); });
}

void TregrounpasloukUnit::switchOn() {
  stopAllSounds();
  play(sound("tregroupaslouKaskrarkOnSound")).thenLoop(sound(kOnLoop));
  child("summonCardUnit").onTap([this] { activate("summonCardUnit"); });
}

void TregrounpasloukUnit::deliverOtherMenuCard(std::string_view name) {
  belt().driverRearm();
  belt().clearAllLed();
  // The name must be set before swordCardOf() below, which asks the belt and not the parameter;
  // the other way round, the card before this one would be announced.
  belt().setTiltwomToTregroupaslouk(name);
  activate("tregroupaslouk.card");
  showCardFace(child("card.ridecard"), name);
  stopAllSounds();
  const SwordCard& held = swordCardOf(belt());
  play(sound("tregroupaslouPushCardSound"))
      .then([this, &held] { return soundOrCardName(held.nameCall); })
      .thenLoop(sound(held.loop));
}

// A UnitAura on this unit shows the pair returned here, so it follows the belt's own flags.
FlagPair TregrounpasloukUnit::henshinFlagPair() const { return belt().ownFlags(); }

// The match only shapes the preamble. The line itself comes from the sword's card, which is why
// the cards in the belt do not change it.
void TregrounpasloukUnit::playHenshinSound(const MatchResult& match) {
  thenStandInLine(playPreamble(match).then(sound("tregroupaslouXSound")),
                  sound(swordCardOf(belt()).henshinLine))
      .then(sound("tregroupaslouXHenshinEndSound"));
}

void TregrounpasloukUnit::finishReadyLoop() { playLoop(sound("tregroupaslouFinishLoopSound")); }

void TregrounpasloukUnit::playFinishSound(const MatchResult& /*match*/) {
  play(finishCall()).then(sound("tregroupaslouFinishSound"));
}

// finishWords() tests this same handle, so a change to the call can change the words shown as well
// as the sound.
SoundHandle TregrounpasloukUnit::finishCall() const {
  return soundOrCardName(finishCallOf(belt().tiltwomNameTregropaslouk()));
}

SoundHandle TregrounpasloukUnit::soundOrCardName(std::string_view key) const {
  return key.empty() ? member().itemOther.onlyNameSound : sound(key);
}

}  // namespace beltsim
