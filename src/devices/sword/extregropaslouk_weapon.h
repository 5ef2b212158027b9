#pragma once

#include <string_view>

#include "devices/weapon/weapon.h"
#include "state/card_receiver.h"

namespace beltsim {

// The sword. Each card arms it for one finisher. It has no eject: a new card takes the old one's place.
class ExtregropasloukWeapon : public Weapon, public CardReceiver {
 public:
  using Weapon::Weapon;

  void deliverOtherMenuCard(std::string_view name) override { changeCardFace(name); }

 private:
  void setUp() override;
  void changeCardFace(std::string_view cardName);
  // What the next tap on the trigger does. Armed, but with no card left to call, it only disarms the sword.
  enum class TriggerMove { kAttack, kFinisher, kDisarm };
  TriggerMove triggerMove() const;
  void onTrigger();
  void playFinisher();
  // Lit only for a finisher. With nothing left to call it shows the sword at ease, as the trigger leaves it.
  void showState() const { showStatus(hasCard_, triggerMove() == TriggerMove::kFinisher); }

  const SoundHandle entrySound_ = sound("extregropasloukSound");
  const SoundHandle pushSound_ = sound("tregroupaslouPushCardSound");
  const SoundHandle finishLoopSound_ = sound("extregropasloukFinishLoopSound");
  const SoundHandle attackSound_ = sound("extregropasloukAttackSound");
  const SoundHandle crossSlashSound_ = sound("extregropasloukXSlashSound");
  const SoundHandle cardSlashSound_ = sound("extregropasloukTiltwomSlashSound");

  bool hasCard_ = false;
  bool isFinish_ = false;  // armed; the belt's flag of this name is another one
};

}  // namespace beltsim
