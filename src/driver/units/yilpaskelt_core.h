#pragma once

#include <string_view>

#include "state/toy_clip.h"

namespace beltsim {

// The ring and wings of the yilpaskelt unit. Before a transformation, taps on the ring choose normal and
// special mode by turns; after it, two taps arm the hyper link, which upgrades the next finish.
class YilpaskeltCore : public ToyClip {
 public:
  using ToyClip::ToyClip;

  bool isModeSpecial() const { return isModeSpecial_; }
  bool isOpenWing() const { return isOpenWing_; }
  bool isHyperLink() const { return isHyperLink_; }
  void openWingLpaskelt();
  // Whether the hyper link was armed. Either way the ring starts over.
  bool spendHyperLink();

 private:
  void setUp() override;
  void onRingTap();
  void chooseMode();
  void chargeLink();
  void showState() const;
  std::string_view linkLabel() const;

  const SoundHandle ringActive1Sound_ = sound("yilpaskeltRingActive1Sound");
  const SoundHandle ringActive2Sound_ = sound("yilpaskeltRingActive2Sound");
  const SoundHandle ringLoopSound_ = sound("yilpaskeltRingLoopSound");
  const SoundHandle ringLoopFinishSound_ = sound("yilpaskeltRingLoopFinishSound");
  const SoundHandle linkSound_ = sound("yilpaskeltHighYilpaskeltLinkSound");
  const SoundHandle linkLoopSound_ = sound("yilpaskeltHighYilpaskeltLinkLoopSound");

  bool isOpenWing_ = false;
  bool readyChangeMode_ = false;  // the next choice is special mode
  bool isModeSpecial_ = false;
  bool isReadyHyperLink_ = false;
  bool isHyperLink_ = false;
};

}  // namespace beltsim
