#pragma once

#include <string_view>

#include "driver/driver_unit.h"
#include "state/card_receiver.h"

namespace beltsim {

// The sword unit. It takes a card of its own from the menu, and that card, not those in the belt, names the
// form and the finish. So the belt transforms even when both its slots are empty.
class TregrounpasloukUnit : public DriverUnit, public CardReceiver {
 public:
  using DriverUnit::DriverUnit;

  void deliverOtherMenuCard(std::string_view name) override;

  FlagPair henshinFlagPair() const override;
  bool canTransform() const override { return true; }
  std::string_view finishLook() const override { return look::kSword; }
  // Without a card to call, the finish is the belt's chime alone.
  std::string_view finishWords() const override { return finishCall() ? "finish" : "swordCard"; }
  void playHenshinSound(const MatchResult& match) override;
  void finishReadyLoop() override;
  void playFinishSound(const MatchResult& match) override;

 private:
  void setUp() override;
  void switchOn();
  // The sound with this key; without a key, the plain name of the card last handed to a device.
  SoundHandle soundOrCardName(std::string_view key) const;
  SoundHandle finishCall() const;
};

}  // namespace beltsim
