#pragma once

#include <span>
#include <string_view>

#include "state/toy_clip.h"

namespace beltsim {

// The creature of the rainbow unit: asleep, then started, then docked. It answers a pat on the head with
// its next line, and while the finish is armed three pats raise that to the rainbow finish.
class PlonturfaCreature : public ToyClip {
 public:
  using ToyClip::ToyClip;

  bool isStart() const { return isStart_; }
  void startPlonturfe();
  bool isDocked() const { return unitIndriver_; }
  void dock() { unitIndriver_ = true; }
  void openUrfaWing() { turnFlaps(true); }
  void closeUrfaWing() { turnFlaps(false); }
  void restartVoices() { numberVoice_ = 1; }

 private:
  void setUp() override;
  void turnFlaps(bool isOpen);
  void onHeadTap();
  void sayNext(std::span<const char* const> cycle);
  void buff();
  void showState() const;
  std::string_view buffLabel() const;

  bool isStart_ = false;
  bool unitIndriver_ = false;
  bool isOpenWing_ = false;
  // All three cycles count on it, from 1. A pat that finds it past the end of its cycle is silent.
  std::size_t numberVoice_ = 1;
};

}  // namespace beltsim
