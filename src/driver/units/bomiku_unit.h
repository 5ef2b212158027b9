#pragma once

#include "driver/driver_unit.h"
#include "driver/units/bomiku_unit_body.h"

namespace beltsim {

// The line unit, a rail engine. It transforms only with its own cards: "bomiku" alone, or with the
// troultdil piece on, "bomiku" and "fraiklegik". Any other cards go straight to a finish.
class BomikuUnit : public DriverUnit {
 public:
  using DriverUnit::DriverUnit;

  void attachTroultdil();
  void removeTroultdil();

  FlagPair henshinFlagPair() const override;
  // Unlike every other unit, it leaves the LEDs as they are.
  void onAttached() override {}
  void onCardDelivered() override { body().setFinish(true); }
  void onArmed(bool isArmed) override { body().setFinish(isArmed); }
  std::string_view finishLook() const override {
    return body().isXtroultdil() ? look::kPlatinum : look::kLine;
  }

  // Other cards than its own take the pull that would transform straight to the finish.
  std::string_view transformWords() const override { return hasOwnCards() ? "transform" : "finish"; }

  SoundHandle callCard(const CardSlot& slot) override;
  void idleLoop(Side side) override;
  void playHenshinSound(const MatchResult& match) override;
  void finishReadyLoop() override;
  void playFinishSound(const MatchResult& match) override;

 private:
  // The sounds of one of its two modes: the bare engine and the engine with the troultdil piece on.
  struct LineMode;
  static const LineMode kPlainMode;
  static const LineMode kTroultdilMode;

  void setUp() override;
  BomikuUnitBody& body() const { return child<BomikuUnitBody>("bomikuDriver"); }
  const LineMode& modeNow() const;
  bool holdsOwnCards(const LineMode& mode) const;
  bool hasOwnCards() const { return holdsOwnCards(modeNow()); }
  void playHenshinSoundBomiku(const MatchResult& match);
  // Stops all sounds and plays this one; if a card is there when it ends, a loop follows.
  void announce(std::string_view key, const LineMode& mode);
};

}  // namespace beltsim
