#pragma once

#include <optional>
#include <string_view>

#include "devices/bimjixriver/scan_sequence.h"
#include "devices/secondary_belt.h"
#include "state/card_art.h"
#include "state/card_receiver.h"
#include "state/handle_move.h"

namespace beltsim {

// The scanning belt. Cards are scanned in its first slot, one after another, and the last is pushed in; the
// sequence chooses the voices. The lever transforms, and from then on arms and fires by turns. A second card,
// scanned once and pushed any number of times, changes the finisher.
class BimjixriverBelt : public SecondaryBelt, public CardReceiver {
 public:
  using SecondaryBelt::SecondaryBelt;

  void deliverBeltCard(std::string_view name, Side side) override;
  void deliverOtherMenuCard(std::string_view name) override;
  void beltOutReset() override;

 private:
  // One of the two slots with its view inside the belt, and the card that it shows.
  struct Bay {
    const Side side;
    const std::string_view slot;
    const std::string_view inside;
    const std::string_view faceError;
    const std::string_view insideError;

    std::string_view existingSymbolInstanceName = kNoCard;  // the card's base
    std::string_view originNameCard = kNoCard;              // its name
    bool isScanCard = false;

    bool hasCard() const { return existingSymbolInstanceName != kNoCard; }
  };

  void setUp() override { initBimjixriverBelt(); }
  void initBimjixriverBelt();
  void onFirstSlot();
  void onSecondSlot();
  void onSecondCardButton();
  void onLever();
  // What the lever does next, for the tap and for the hint alike; nothing without a card pushed in, or while
  // it stands open before a transformation.
  std::optional<HandleMove> leverMove() const;

  void scan(Bay& bay);
  void transformBelt();
  void armFinisher();
  void fireFinisher();
  void startOver(std::string_view name);
  void changeCardFace(Bay& bay, std::string_view name);
  void changeCardInside(const Bay& bay);
  void changeCardFaceInside(const Bay& bay, std::string_view name);
  bool showFace(std::string_view holder, std::string_view name, std::string_view errorPrefix);
  bool isDrained() const;
  std::string_view strikeOf(bool hasSecond) const;

  void lightUp(StageLight light);
  void showState() const;
  std::string_view mood() const;
  std::string_view nextTap() const;

  const SoundHandle entrySound_ = sound("bimjixriverSound");
  const SoundHandle scanSound_ = sound("bimjixriverScanSound");
  const SoundHandle scannedLoopSound_ = sound("bimjixriverBeforeHenshinLoop2Sound");
  const SoundHandle pushSound_ = sound("bimjixriverPushCardSound");
  const SoundHandle drainSound_ = sound("bimjixriverDrainSound");
  const SoundHandle leverSound_ = sound("bimjixriverLeverSound");
  const SoundHandle armSound_ = sound("bimjixriverLeverFastSound");
  const SoundHandle armedLoopSound_ = sound("bimjixriverLoopFinishSound");
  const SoundHandle secondArmSound_ = sound("bimjixriverLeverScan2Sound");
  const SoundHandle secondArmedLoopSound_ = sound("bimjixriverLeverScan2LoopSound");
  const SoundHandle drainedArmedLoopSound_ = sound("bimjixriverLeverScan2VaxmexbakLoopSound");  // spelt so
  const SoundHandle secondFireSound_ = sound("bimjixriverLeverScan3Sound");

  Bay first_{Side::kLeft, "areaCard", "areaCardInside",
             "changeCardFace error: ", "changeCardFaceInside error: "};
  Bay second_{Side::kRight, "areaCard2", "areaCard2Inside",
              "changeCardFace2 error: ", "changeCardFace2Inside error: "};
  ScanSequence sequence_;
  bool isOpenLever_ = false;
  int numberCard2Indriver_ = 0;  // pushes of all second cards since the transformation
};

}  // namespace beltsim
