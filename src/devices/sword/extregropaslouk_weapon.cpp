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

// The card is the one last handed to any device, which need not be the one in the window. When that has been
// cleared there is nothing to call.
ExtregropasloukWeapon::TriggerMove ExtregropasloukWeapon::triggerMove() const {
  if (!isFinish_) return TriggerMove::kAttack;
  return member().itemOther.onlyNameSound ? TriggerMove::kFinisher : TriggerMove::kDisarm;
}

// Whatever an armed trigger finds to call, it leaves the sword unarmed.
void ExtregropasloukWeapon::onTrigger() {
  stopAllSounds();
  activate("activeButton");
  const TriggerMove move = triggerMove();
  isFinish_ = false;
  switch (move) {
    case TriggerMove::kAttack:
      play(attackSound_);
      return showMove();
    case TriggerMove::kFinisher:
      return playFinisher();
    case TriggerMove::kDisarm:
      return;
  }
}

void ExtregropasloukWeapon::playFinisher() {
  const OtherItemSlot& card = member().itemOther;
  const std::string_view finishVoice = swordFinishVoice(card.cardName);
  play(finishVoice.empty() ? card.onlyNameSound : sound(finishVoice))
      .thenDo([this] { showFinisher(); })
      .then(finishVoice.empty() ? cardSlashSound_ : crossSlashSound_);
  showMove();
}

}  // namespace beltsim
