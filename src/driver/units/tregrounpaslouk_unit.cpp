#include "driver/units/tregrounpaslouk_unit.h"

#include <algorithm>

#include "driver/main_driver.h"
#include "shell/state/card_art.h"

namespace beltsim {
namespace {

constexpr std::string_view kOnLoop = "tregroupaslouKaskrarkOnLoopSound";

// What the sword says for one card. Where a call is empty, it says the card's plain name.
struct SwordCard {
  std::string_view name;
  std::string_view nameCall;
  std::string_view henshinLine;
  std::string_view finishCall;
  std::string_view loop = kOnLoop;
};

// The assets are spelt "Fenehand" and "Fisvlark" in some places and not in others.
constexpr SwordCard kSwordCards[] = {
    {"vloukrand", "extregropasloukVloukrandNameSound", "extregropasloukVloukrandHenshinSound",
     "extregropasloukVloukrandFinishNameSound"},
    {"gorkloult", "extregropasloukGorkloultNameSound", "extregropasloukGorkloultHenshinSound",
     "extregropasloukGorkloultFinishNameSound"},
    {"fenehund", "extregropasloukFenehundNameSound", "extregropasloukFenehundHenshinSound",
     "extregropasloukFenehandFinishNameSound"},
    {"peiyaisslo", "extregropasloukPeiyaissloNameSound", "extregropasloukPeiyaissloHenshinSound",
     "extregropasloukPeiyaissloFinishNameSound"},
    {"tultmipesk", "extregropasloukTultmipeskNameSound", "extregropasloukTultmipeskHenshinSound",
     "extregropasloukTultmipeskFinishNameSound"},
    {"toltsumsta", "extregropasloukToltsumstaNameSound", "extregropasloukToltsumstaHenshinSound",
     "extregropasloukToltsumstaFinishNameSound"},
    {"fisvlirk", "extregropasloukFisvlarkNameSound", "extregropasloukFisvlarkHenshinSound",
     "extregropasloukFisvlirkFinishNameSound"},
    {"vlairmas", "extregropasloukVlairmasNameSound", "extregropasloukVlairmasHenshinSound",
     "extregropasloukVlairmasFinishNameSound"},
    {"guskbelrek", "extregropasloukGuskbelrekNameSound", "extregropasloukGuskbelrekHenshinSound",
     "extregropasloukGuskbelrekFinishNameSound", "extregropasloukGuskbelrekLoopSound"},
    {"skolal", "extregropasloukSkolalNameSound", "extregropasloukSkolalHenshinSound",
     "extregropasloukSkolalFinishNameSound"},
    {"bemtratrur", "extregropasloukBemtratrurNameSound", "extregropasloukBemtratrurHenshinSound",
     "extregropasloukBemtratrurFinishNameSound"},
    {"bomiku", "extregropasloukBomikuNameSound", "extregropasloukBomikuHenshinSound", "bomikuOnlyNameSound"},
    {"fraiklegik", "extregropasloukFraiklegikNameSound", "extregropasloukFraiklegikHenshinSound", ""},
};
constexpr SwordCard kAnyOtherCard{"", "", "tregroupaslouHenshinOtherSound", ""};

const SwordCard& swordCardOf(const MainDriver& belt) {
  const auto* found = std::ranges::find(kSwordCards, belt.tiltwomNameTregropaslouk(), &SwordCard::name);
  return found != std::end(kSwordCards) ? *found : kAnyOtherCard;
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
  belt().setTiltwomToTregroupaslouk(name);
  activate("tregroupaslouk.card");
  showCardFace(child("card.ridecard"), name);
  stopAllSounds();
  const SwordCard& held = swordCardOf(belt());
  play(sound("tregroupaslouPushCardSound"))
      .then([this, &held] { return soundOrCardName(held.nameCall); })
      .thenLoop(sound(held.loop));
}

FlagPair TregrounpasloukUnit::henshinFlagPair() const { return belt().ownFlags(); }

void TregrounpasloukUnit::playHenshinSound(const MatchResult& match) {
  thenStandInLine(playPreamble(match).then(sound("tregroupaslouXSound")),
                  sound(swordCardOf(belt()).henshinLine))
      .then(sound("tregroupaslouXHenshinEndSound"));
}

void TregrounpasloukUnit::finishReadyLoop() { playLoop(sound("tregroupaslouFinishLoopSound")); }

void TregrounpasloukUnit::playFinishSound(const MatchResult& /*match*/) {
  play(soundOrCardName(swordCardOf(belt()).finishCall)).then(sound("tregroupaslouFinishSound"));
}

SoundHandle TregrounpasloukUnit::soundOrCardName(std::string_view key) const {
  return key.empty() ? member().itemOther.onlyNameSound : sound(key);
}

}  // namespace beltsim
