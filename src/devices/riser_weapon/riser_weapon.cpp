/*
 * Runs a held card through a finisher and then a cycle of voices, with one counter telling where
 * it stands. Ejecting the card puts the counter back to 0, so the next card begins with its
 * finisher. Without a card the button only makes a plain attack.
 */
#include "devices/riser_weapon/riser_weapon.h"

#include "catalogue/card_names.h"

namespace beltsim {
namespace {

constexpr std::string_view kCalling = "calling";  // the works' look while the card is called

}  // namespace

void RiserWeapon::setUp() {
  play(sound(voices_.entry));
  child("activeButton").onTap([this] { onButton(); });
  child("summonCard").onTap([this] { onSummon(); });
  onEveryFrame([this] { showState(); });
}

void RiserWeapon::deliverOtherMenuCard(std::string_view name) {
  play(pushSound_).thenLoop(pushLoopSound_);
  changeCardFace(name);
  activate("areaCard");
}

void RiserWeapon::changeCardFace(std::string_view cardName) {
  itemCardName_ = cardName;
  showCardFace(child("ridecard"), cardName);
}

void RiserWeapon::onSummon() {
  if (!hasCard()) return shell().openOtherMenu(voices_.openKey);
  stopAllSounds();
  numberFinish_ = 0;
  changeCardFace(kNoCard);
  play(ejectSound_);
}

void RiserWeapon::onButton() {
  activate("activeButton");
  if (!hasCard()) {
    activate("animation");
    activate("works");
    play(attackSound_);
    return;
  }
  stopAllSounds();
  showMove();
  if (numberFinish_ == 0) return playFinisher();
  play(nextCycleVoice());
}

// A card that lacks the voice, as the blank one does for the second weapon, ends the chain there.
void RiserWeapon::playFinisher() {
  // Set before the chain starts, so a press during the finisher already moves on to the cycle and
  // does not start the finisher again.
  numberFinish_ = 1;
  child("works").gotoAndStop(kCalling);
  const CardRecord* card = shell().catalogue().find(itemCardName_);
  SoundChain finisher = play(startFinishSound_);
  if (voices_.callsNumberTen && CardRules::isExistNumberTenCard(itemCardName_)) {
    finisher.then(numberTenSound_);
  }
  // The look changes and the finisher shows only after the card's voice, so the calling look set
  // above lasts through the call.
  finisher.then(card != nullptr ? card->*voices_.cardVoice : SoundHandle())
      .thenDo([this] {
        activate("works");
        showFinisher();
      })
      .then(endFinishSound_);
}

SoundHandle RiserWeapon::nextCycleVoice() {
  const auto line = static_cast<std::size_t>(numberFinish_ - 1);
  if (itemCardName_ == card::kTroultdil1 && line < voices_.troultdilChatter.size()) {
    ++numberFinish_;
    return sound(voices_.troultdilChatter[line]);
  }
  numberFinish_ = 1;
  return inSound_;
}

void RiserWeapon::showState() const {
  // The ready light goes out with the first press, though the card stays in.
  showStatus(hasCard(), hasCard() && numberFinish_ == 0);
  showCount("steps", numberFinish_);
}

}  // namespace beltsim
