#pragma once

#include <string_view>

#include "devices/geskedamrusher/geskedamrusher_voices.h"
#include "state/toy_clip.h"

namespace beltsim {

// The tray on which the card of the card-base belt lies. A tap pushes the card in and calls its name; after
// the transformation a tap ejects it.
class GeskedamrusherCardBase : public ToyClip {
 public:
  using ToyClip::ToyClip;

  // Lays a card on the base, not pushed in. The slot and the flags are the caller's affair.
  void changeCardFace(std::string_view name);
  // The voices of the left slot's card, by its base or else by its origin; null if it has none.
  const GeskedamrusherVoices* voices() const;
  // The same, and logs the origin when the voices are that origin's.
  const GeskedamrusherVoices* chooseVoices() const;
  bool isOther() const { return isOther_; }

 private:
  void setUp() override { initGeskedamrusherCardBase(); }
  void initGeskedamrusherCardBase();
  void onCardTap();
  void pushIn();
  void eject();

  const SoundHandle pushSound_ = sound("geskedamrusherPushCardSound");
  const SoundHandle pushLoopSound_ = sound("geskedamrusherPushLoopSound");

  bool isOther_ = false;  // of the card last pushed in
};

}  // namespace beltsim
