#pragma once

#include <span>

#include "state/flag_pair.h"
#include "state/toy_clip.h"

namespace beltsim {

// The engine of the line unit: a voice button, a lid, and under the lid the place for the troultdil piece.
// It keeps a pair of flags of its own, which the belt goes by in place of the shared pair.
class BomikuUnitBody : public ToyClip {
 public:
  using ToyClip::ToyClip;

  FlagPair flags() const { return flags_; }
  void markTransformed() { flags_ = {.isHenshin = true, .isFinish = false}; }
  void setFinish(bool isFinish) { flags_.isFinish = isFinish; }

  bool isXtroultdil() const { return isXtroultdil_; }
  void putOnTroultdil();
  void takeOffTroultdil();

 private:
  void setUp() override;
  void onVoiceButton();
  std::span<const char* const> voiceList() const;
  void setLid(bool isOpen);

  FlagPair flags_;
  bool isOpenLid_ = false;
  bool isXtroultdil_ = false;
  std::size_t numberVoice_ = 0;  // all three lists count on it
};

}  // namespace beltsim
