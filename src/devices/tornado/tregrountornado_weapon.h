#pragma once

#include <string_view>

#include "devices/weapon/hold_count.h"
#include "devices/weapon/weapon.h"
#include "state/card_receiver.h"

namespace beltsim {

// The tornado. A card in its turbine arms it for one finisher, from either button: the first is tapped, the
// second charges while it is held. The spent card stays until a tap on the turbine ejects it.
class TregrountornadoWeapon : public Weapon, public CardReceiver {
 public:
  using Weapon::Weapon;

  void deliverOtherMenuCard(std::string_view name) override { changeCardFace(name); }

 private:
  static constexpr int kChargeFrames = 11;

  void setUp() override;
  void changeCardFace(std::string_view cardName);
  void onTornado();
  void onButton1();
  void onButtonDown();
  void handleButtonHold();
  void onButtonUp();
  void showState() const;

  const SoundHandle entrySound_ = sound("tregrounTornadoSound");
  const SoundHandle setSound_ = sound("tregrounTornadoTiltwamSetSound");
  const SoundHandle setLoopSound_ = sound("tregrounTornadoTiltwamSetLoopSound");
  const SoundHandle ejectSound_ = sound("tregroOutCardSound");
  const SoundHandle attackSound_ = sound("tregrounTornadoAttackSound");
  const SoundHandle armedAttackSound_ = sound("tregrounTornadoTiltwamSetEndSound");
  const SoundHandle armedHoldLoopSound_ = sound("tregrounTornadoTiltwamHoldSound");
  const SoundHandle armedReleaseSound_ = sound("tregrounTornadoTiltwamHoldEndSound");
  const SoundHandle holdLoopSound_ = sound("tregrounTornadoButton2LoopSound");
  const SoundHandle shortReleaseSound_ = sound("tregrounTornadoButton2Sound");
  // Played once, whatever its name says.
  const SoundHandle longReleaseSound_ = sound("tregrounTornadoButton2AttackEndLoopSound");

  bool isTiltwom_ = false;  // a card is in the holder
  bool isFinish_ = false;   // armed; the belt's flag of this name is another one
  HoldCount numberFever_{kChargeFrames};
};

}  // namespace beltsim
