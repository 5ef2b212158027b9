#pragma once

#include <string_view>

#include "devices/stojelriser/stojelriser_unit.h"
#include "devices/vostrelriver/left_card_clip.h"

namespace beltsim {

// The riser, an add-on of the past-hero belt. With its card pushed in and itself inserted, in either order,
// it plays the final transformation. Its attack button then arms the final attack, and its dial fires it.
class StojelriserBody : public LeftCardClip<> {
 public:
  using LeftCardClip::LeftCardClip;

  bool isIndriver() const { return isIndriver_; }
  void playHenshinSound();

 private:
  void setUp() override;
  void onDockButton();
  void insert();
  void takeOut();
  void onRotate();
  void onAttackButton();
  void playFinalAttack();
  SoundHandle finalAttackCall() const;
  void showState() const;
  std::string_view nextTap() const;
  StojelriserUnit& parentStojelRiser() const { return ancestor<StojelriserUnit>(); }
  bool isCardWaiting() const { return slot().indriver && !member().isHenshin; }

  const SoundHandle insertSound_ = sound("stojelriserInsertSound");
  const SoundHandle outDriverSound_ = sound("stojelriserOutDriverSound");
  const SoundHandle goGoSound_ = sound("stojelriserGoGoKorrekreixSound");
  const SoundHandle henshinOtherSound_ = sound("stojelriserVostrelHenshinOtherSound");
  const SoundHandle endHenshinSound_ = sound("stojelriserEndHenshinSound");
  const SoundHandle standbySound_ = sound("stojelriserBeforeHenshinSound");
  const SoundHandle standbyLoopSound_ = sound("stojelriserBeforeLoopHenshinSound");
  const SoundHandle heroArmingSound_ = sound("stojelriserVostrelFinalAttackRideSound");
  const SoundHandle otherArmingSound_ = sound("stojelriserFinalAttackRideSound");
  const SoundHandle armedLoopSound_ = sound("stojelriserVostrelFinalAttackRideLoopSound");
  const SoundHandle attackEndSound_ = sound("stojelriserVostrelFinalAttackRideEndSound");
  const SoundHandle attackEndOtherSound_ = sound("stojelriserVostrelFinalAttackRideEndOtherSound");
  const SoundHandle attackSound_ = sound("stojelriserAttackSound");

  bool isIndriver_ = false;  // the riser is inserted into the belt
};

}  // namespace beltsim
