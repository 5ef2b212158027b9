#pragma once

#include <cstddef>
#include <string_view>

#include "state/card_receiver.h"
#include "state/toy_clip.h"

namespace beltsim {

// The gun of the past-hero screen. It counts the cards that it is fed. Its trigger fires the attack-ride
// finisher if it has been rotated, else a finisher that spends the count, else a plain shot.
class VostrelMagnumGun : public ToyClip, public CardReceiver {
 public:
  using ToyClip::ToyClip;

  void deliverOtherMenuCard(std::string_view name) override;

 private:
  void setUp() override;
  void setPlayCard(std::string_view name);
  void onRotate();
  void onTrigger();
  void fireFinisher(SoundHandle finisher, std::string_view strike);
  void fireCountFinisher();
  void showState() const;
  bool isFinishCard() const { return numberPushCard_ > 0; }

  // The assets are spelt so, some with a capital M.
  const SoundHandle entrySound_ = sound("vostrelmagnumSound");
  const SoundHandle pushCardSound_ = sound("vostrelmagnumPushcardSound");
  const SoundHandle pushCardLoopSound_ = sound("vostrelMagnumPushcardLoopSound");
  const SoundHandle attackSound_ = sound("vostrelmagnumAttackSound");
  const SoundHandle rotateSound_ = sound("vostrelmagnumRotateSound");
  const SoundHandle rotateLoopSound_ = sound("vostrelMagnumRotateLoopSound");
  const SoundHandle attackRideSound_ = sound("vostrelmagnumAttackRideSound");
  const SoundHandle attackRideLoopSound_ = sound("vostrelMagnumAttackRideLoopSound");
  const SoundHandle emptyFinishSound_ = sound("vostrelmagnumFinishBBLerpalSound");
  const SoundHandle attackRideFinishSound_ = sound("vostrelmagnumAttackRideFinishSound");

  bool isFinish_ = false;           // rotated; the gun's own flag, not the belt's
  std::size_t numberPushCard_ = 0;  // cards since the last count finisher, up to the highest count
};

}  // namespace beltsim
