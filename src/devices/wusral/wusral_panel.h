#pragma once

#include <string>
#include <string_view>

#include "state/toy_clip.h"

namespace beltsim {

// The touch panel, an add-on of the past-hero belt that needs no card. Its eleven emblems touched in order
// and then OK transform; after that, one emblem and OK play that hero's final.
class WusralPanel : public ToyClip {
 public:
  // One hero of the panel: its button and its two voices.
  struct Emblem {
    std::string_view name;
    std::string_view button;
    std::string_view touchVoice;
    std::string_view finalLabel;
    std::string_view finalVoice;
  };

  using ToyClip::ToyClip;

 private:
  void setUp() override;
  void touchCommon(const Emblem& emblem);
  void afterLastVoice();
  void onOk();
  void tryTransformation(bool isComplete);
  void playFinal(const Emblem* emblem);
  void removeLedWusral() const;
  void showState() const;
  void showHint(std::string_view prompt, std::string_view nextControl) const;
  Clip& ledAnimation() const { return child("ledAnimation"); }

  const SoundHandle entrySound_ = sound("wusral21Sound");
  const SoundHandle loopSound_ = sound("wusral21LoopSound");
  const SoundHandle touchSound_ = sound("wusral21TouchSound");
  const SoundHandle henshinSound_ = sound("wusral21HenshinSound");
  const SoundHandle rideSound_ = sound("wusral21StojelrideSound");
  const SoundHandle rideEndSound_ = sound("wusral21StojelrideEndSound");

  std::string henshinCorrect_;  // the names of all emblems in order, joined
  std::string henshinText_;     // those touched so far; once transformed, the last one alone
};

}  // namespace beltsim
