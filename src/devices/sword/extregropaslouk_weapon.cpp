#include "devices/sword/extregropaslouk_weapon.h"

#include "state/card_art.h"
#include "state/sword_voices.h"

namespace beltsim {

void ExtregropasloukWeapon::setUp() {
  play(entrySound_);
  child("summonCard").onTap([this] { shell().openOtherMenu(requester::kSword); });
  child("activeButtonOver").onTap([this] { onTrigger(); });
  onEveryFrame([this] { showState(); });
}

void ExtregropasloukWeapon::changeCardFace(std::string_view cardName) {
  showCardFace(child("ridecard"), cardName);
  activate("areaCard");
  hasCard_ = isFinish_ = true;
  stopAllSounds();
  play(pushSound_).thenLoop(finishLoopSound_);
}

void ExtregropasloukWeapon::onTrigger() {
  stopAllSounds();
  activate("activeButton");
  if (isFinish_) return playFinisher();
  play(attackSound_);
  showMove();
}

// The card is the one last handed to any device, which need not be the one in the window. When that has been
// cleared there is nothing to call, and the sword stays armed.
void ExtregropasloukWeapon::playFinisher() {
  if (!canFinish()) return;
  const OtherItemSlot& card = member().itemOther;
  const std::string_view finishVoice = swordFinishVoice(card.cardName);
  play(finishVoice.empty() ? card.onlyNameSound : sound(finishVoice))
      .thenDo([this] { showFinisher(); })
      .then(finishVoice.empty() ? cardSlashSound_ : crossSlashSound_);
  showMove();
  isFinish_ = false;
}

}  // namespace beltsim
