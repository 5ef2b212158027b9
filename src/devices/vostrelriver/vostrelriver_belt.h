#pragma once

#include <string_view>

#include "devices/secondary_belt.h"
#include "devices/vostrelriver/left_card_clip.h"
#include "devices/vostrelriver/vostrel_driver_body.h"
#include "state/handle_move.h"

namespace beltsim {

// The past-hero belt. With a card pushed in, its handles open and close it in turn: the first opening
// transforms, each closing after it arms the finisher, and the next opening fires that. An add-on takes the
// place of the body, and the handles then do nothing.
class VostrelriverBelt : public LeftCardClip<SecondaryBelt> {
 public:
  using LeftCardClip::LeftCardClip;

  void deliverBeltCard(std::string_view name, Side side) override;
  void beltOutReset() override;
  // Closes the belt and its doors and empties its holder. The slot is the caller's to empty.
  void clearDataVostrel();
  // Spreads the handles for an add-on, without a sound.
  void autoOpenVostrelriver();
  void showBody(bool isShown) { areaDriver().setVisible(isShown); }
  void changeUnitDriver(std::string_view unitKey);
  // Wires or unwires the handles. Zoomed, they stand at the stage's edges as slivers too thin for a finger,
  // and with the touch panel on they do nothing anyway.
  void takeHandleTaps(bool isTaking);

 private:
  void setUp() override;
  void playSoundCard();
  // Decided for the tap and for the hint alike.
  HandleMove handleMove(Stroke stroke) const;
  void openBelt();
  void closeBelt();
  void playHenshinSound();
  void playTransformation();
  void playFinisher();
  void showState() const;
  std::string_view nextTap() const;

  Clip& areaDriver() const { return child("areaDriver"); }
  VostrelDriverBody& areaVostrelDriver() const { return child<VostrelDriverBody>("vostrelDriver"); }
  Clip& riserHolder() const { return child("areaUnit.areaRiser.areaCard"); }

  const SoundHandle closeSound_ = sound("vostrelriverCloseSound");
  const SoundHandle gorgeousSound_ = sound("vostrelriverGGGorgeousSound");
  const SoundHandle henshinEndSound_ = sound("vostrelriverHenshinEndSound");
  const SoundHandle attackRideSound_ = sound("vostrelriverGorgeousAttackRideSound");
  const SoundHandle attackRideLoopSound_ = sound("vostrelriverGorgeousAttackRideLoopSound");
  const SoundHandle finishSound_ = sound("vostrelriverFinishSound");
  const SoundHandle outCardSound_ = sound("vostrelriverOutCardSound");

  bool isActiveZaiskbrir_ = false;  // the belt is open
};

}  // namespace beltsim
