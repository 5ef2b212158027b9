#pragma once

#include <string>
#include <string_view>

#include "driver/card_holder.h"
#include "driver/driver_unit.h"
#include "state/belt.h"
#include "state/handle_move.h"

namespace beltsim {

// The belt of the main screen. Its handles open and close it: the first opening transforms, each closing
// after that arms the finish and each further opening fires it. The belt decides which of these happens;
// what is then heard is up to the unit in its slot.
class MainDriver : public Belt {
 public:
  using Belt::Belt;

  void deliverBeltCard(std::string_view name, Side side) override;

  DriverUnit& getUnitDriver() const;
  void changeUnitDriver(std::string_view symbolName);
  CardHolder& holder(Side side) const;
  Clip& areaLed() const { return child("areaLed"); }
  Clip& slotLed(Side side) const { return child(bySide(side, "areaLedLeft", "areaLedRight")); }

  // Forgets the transformation and the finish, in both pairs of flags, and closes the belt without a sound.
  void driverRearm();
  void autoCloseDriver();
  void clearAllLed() const;
  // Takes a side's card out of its slot and its holder, and frees its slot button.
  void emptySlot(Side side);
  void changeDaybreakSkin(bool isOn);

  // Plays a card's voice; once no card is still speaking, the idle loop follows.
  void playSoundLoop(SoundHandle voice, Side side);
  void playFinishSoundTregrounriver(const MatchResult& match);

  // One card is pushed in and the other slot is empty.
  bool isExistOneCardIndriver() const;
  // Decided by the flag pair that the unit reads, for the tap and for the hint alike.
  HandleMove nextHandleMove() const;
  // The belt's own pair of flags. Unlike the shared pair, it is not cleared when a slot is emptied.
  FlagPair ownFlags() const { return {.isHenshin = otherItemHenshin_, .isFinish = otherItemFinish_}; }

  // The card that the sword unit took last. The belt remembers it even when the unit comes off.
  const std::string& tiltwomNameTregropaslouk() const { return tiltwomNameTregropaslouk_; }
  void setTiltwomToTregroupaslouk(std::string_view name);

  // The kind of pair that made the last transformation: a label of the coat of arms' ribbon, or "none".
  std::string_view pairLook() const { return pairLook_; }

 private:
  void setUp() override { initDriver(); }
  void initDriver();

  void openCloseHandDriver();
  void playCardTiltwomHenshinAndFinish();
  void playCardTiltwomFinishLoop();
  void transformBelt(const MatchResult& match);
  bool discardChosenCard();
  void setArmed(bool isArmed);
  void showHandles(bool isOpen);
  void sendInsertedHoldersTo(std::string_view label);
  void showFinish(std::string_view look);
  std::string_view pairLookOf(const MatchResult& match) const;
  void startIdleLoop(Side side);
  HandleMove handleMove(Stroke stroke) const;
  void showState() const;
  std::string_view hintWords(HandleMove move) const;

  // The chime before a finish and the chime that arms one are meant to be the same recording, and meant to
  // be two handles, that is two voices of the belt.
  const SoundHandle tregroDriverActiveSound_ = sound("tregroDriverActiveSound");
  const SoundHandle tregroDriverNoneActiveSound_ = sound("tregroDriverActiveSound");

  bool openDriver_ = false;
  bool otherItemHenshin_ = false;
  bool otherItemFinish_ = false;
  std::string tiltwomNameTregropaslouk_;
  std::string_view pairLook_ = label::kNone;
};

}  // namespace beltsim
