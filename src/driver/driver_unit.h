#pragma once

#include <string_view>

#include "driver/finish_looks.h"
#include "state/flag_pair.h"
#include "state/match_result.h"
#include "state/toy_clip.h"

namespace beltsim {

class MainDriver;

// One sound key for each kind of transformation.
struct ByPreamble {
  std::string_view cosmic;
  std::string_view numberTen;
  std::string_view normal;
};

// What sits in the main belt's unit slot, and gives the belt its voice. This class is the empty slot, with
// the voices and rules of the bare belt; an add-on unit overrides those that it changes.
class DriverUnit : public ToyClip {
 public:
  using ToyClip::ToyClip;

  // The rules.
  virtual FlagPair henshinFlagPair() const;
  virtual bool takesCards() const { return true; }
  virtual bool canTransform() const { return member().hasCardIn(); }
  virtual bool isModeSpecial() const { return false; }
  virtual bool isSilencedByArming() const { return true; }
  // The words of the belt's hint for a pull that transforms, and for one that fires the finish: labels of
  // its words, "transform" or "finish", or, where the unit makes the pull do less, what is missing.
  virtual std::string_view transformWords() const { return "transform"; }
  virtual std::string_view finishWords() const { return "finish"; }
  // The label of the belt's finish show that suits the finish about to be fired; read before it is.
  virtual std::string_view finishLook() const { return look::kPlain; }

  // What happens to the belt.
  virtual void onCardDelivered() {}
  virtual void onBeltOpening() {}
  virtual void onArmed(bool /*isArmed*/) {}
  virtual void onAttached();
  virtual void onRemoving() {}

  // Starts the unit's own call of a card that was pushed in, and gives the voice that the belt waits for.
  virtual SoundHandle callCard(const CardSlot& slot) { return slot.card().activeSound; }
  // `side` is that of the card that spoke last.
  virtual void idleLoop(Side side);
  virtual void playHenshinSound(const MatchResult& match);
  // These two follow the belt's chime.
  virtual void finishReadyLoop();
  virtual void playFinishSound(const MatchResult& match);

 protected:
  // The last frame of a unit's attach animation.
  static constexpr std::string_view kAttached = "attached";

  MainDriver& belt() const;
  bool areBothCardsIn() const { return member().itemLeft.indriver && member().itemRight.indriver; }
  void emptyBothSlots();
  void switchToLoop(std::string_view key);

  // The one of three sounds that suits the match.
  SoundHandle matchPreamble(const MatchResult& match, const ByPreamble& keys) const;
  // Start the belt's preamble, alone or together with the unit's. The chain waits for the belt's.
  SoundChain playPreamble(const MatchResult& match);
  SoundChain playPreamble(const MatchResult& match, const ByPreamble& unitKeys);

  // Go on with the line that names the form, under the LED "active". After a form that has a voice of its
  // own the LED shows "activeComplete"; after a stand-in line it goes out.
  SoundChain thenFormLine(SoundChain chain, SoundHandle line);
  SoundChain thenStandInLine(SoundChain chain, SoundHandle line);
  SoundChain thenLed(SoundChain chain, std::string_view label);

  // The pair's finish name and the closing line; without a name, the closing line alone and the LED out.
  void playNamedFinish(const MatchResult& match, std::string_view closingKey);
};

}  // namespace beltsim
