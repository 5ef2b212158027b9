#pragma once

#include <string>
#include <string_view>

#include "devices/riser_weapon/riser_voices.h"
#include "devices/weapon/weapon.h"
#include "state/card_art.h"
#include "state/card_receiver.h"

namespace beltsim {

// Either riser weapon: TiltwomriserWeapon or TiltwomriserfroumrarkWeapon. It holds one card. The first press
// with that card plays its finisher, and later ones go round a cycle of voices until the card is ejected.
class RiserWeapon : public Weapon, public CardReceiver {
 public:
  RiserWeapon(Shell& shell, const RiserVoices& voices) : Weapon(shell), voices_(voices) {}

  void deliverOtherMenuCard(std::string_view name) override;

 private:
  void setUp() override;
  void changeCardFace(std::string_view cardName);
  void onSummon();
  void onButton();
  void playFinisher();
  SoundHandle nextCycleVoice();
  void showState() const;

  bool hasCard() const { return itemCardName_ != kNoCard; }

  const RiserVoices voices_;
  const SoundHandle pushSound_ = sound(voices_.push);
  const SoundHandle pushLoopSound_ = sound(voices_.pushLoop);
  const SoundHandle attackSound_ = sound(voices_.attack);
  const SoundHandle startFinishSound_ = sound(voices_.startFinish);
  const SoundHandle endFinishSound_ = sound(voices_.endFinish);
  const SoundHandle inSound_ = sound(voices_.in);
  const SoundHandle numberTenSound_ = sound("number10Sound");
  const SoundHandle ejectSound_ = sound("tregroOutCardSound");

  std::string itemCardName_{kNoCard};
  int numberFinish_ = 0;  // 0 before the finisher, 1 after it, and one more for each line of chatter
};

}  // namespace beltsim
