#pragma once

#include <string_view>

#include "devices/geskedamrusher/geskedamrusher_card_base.h"
#include "devices/secondary_belt.h"

namespace beltsim {

// The card-base belt. Once its card is pushed in, the action button transforms; after that it attacks, or
// fires the finisher that the finish button has armed. The mode lever tilts the card base, and closing it
// starts a standby loop; no other control cares whether it is open.
class GeskedamrusherBelt : public SecondaryBelt {
 public:
  using SecondaryBelt::SecondaryBelt;

  void deliverBeltCard(std::string_view name, Side side) override;
  void beltOutReset() override;

 private:
  void setUp() override { initGeskedamrusherBelt(); }
  void initGeskedamrusherBelt();
  void onModeLever();
  void onFinishButton();
  void onActionButton();

  // What the next tap on ACTION does, and with it whether FINISH arms: it does only in kArm, where ACTION
  // attacks. A card whose voices the belt does not know is tried in vain (kVoiceless).
  enum class Move { kTransform, kVoiceless, kFire, kArm, kAttack };
  Move nextMove() const;

  void transformBelt();
  void fireFinisher();
  void attack();
  SoundHandle standbyLoop() const;
  bool canTransform() const { return !member().isHenshin && member().itemLeft.indriver; }
  GeskedamrusherCardBase& cardBase() const { return child<GeskedamrusherCardBase>("gesBaseInside.areaCard"); }

  void showState() const;
  std::string_view revs() const;
  std::string_view nextTap() const;

  const SoundHandle openSound_ = sound("geskedamrusherGakinSound");
  const SoundHandle closeSound_ = sound("geskedamrusherGokinSound");
  const SoundHandle plainLoopSound_ = sound("geskedamrusherGokinLoopSound");
  const SoundHandle otherLoopSound_ = sound("geskedamrusherGokinLoopOtherSound");
  const SoundHandle occultLoopSound_ = sound("geskedamrusherOccultLoopSound");
  const SoundHandle closingLine_ = sound("geskedamrusherOtherFinishSound");
  const SoundHandle attackSound_ = sound("geskedamrusherAttackSound");
  const SoundHandle scrapSound_ = sound("geskedamrusherScrapSound");
  const SoundHandle scrapLoopSound_ = sound("geskedamrusherScrapLoopSound");
  const SoundHandle breakSound_ = sound("geskedamrusherGeskedamBreakSound");
  const SoundHandle outSound_ = sound("geskedamrusherOutSound");

  bool isOpen_ = false;  // the mode lever
};

}  // namespace beltsim
