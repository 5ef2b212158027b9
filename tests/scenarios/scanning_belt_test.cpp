/*
 * Plays a belt on which the order of the scanned cards and the number of later pushes choose the
 * voices. A first tap on a slot scans the picked card and the next pushes it in; the lever then
 * transforms, and after that its pulls arm and strike a finish by turns. The second slot takes a
 * card only after a transformation, and its pushes add up to raise the finish. The fixture's
 * helpers stand for these steps, and some return before the sounds have ended.
 */
#include "scenarios/looks.h"
#include "scenarios/player.h"
#include "support/checked.h"

namespace beltsim {
namespace {

using testing::ElementsAre;
using testing::IsEmpty;

constexpr std::string_view kFirstSlot = "areaBimjixriver.areaCard";
constexpr std::string_view kSecondSlot = "areaBimjixriver.areaCard2";
constexpr std::string_view kLever = "areaLever";
constexpr std::string_view kOut = "bimjixrivirOut";

class ScanningBelt : public testing::Test, protected Player {
 protected:
  ScanningBelt() { entry = choose("beltButton", "menuItemBimjix"); }

  void pickFirst(std::string_view card) {
    // The menu does not offer this card, so it is handed over directly.
    if (card == "noxkoumusk") return summon(Side::kLeft, card);
    pick(Side::kLeft, card);
  }

  void scan(const std::vector<std::string_view>& cards) {
    for (const std::string_view card : cards) {
      pickFirst(card);
      // One tap only scans. Without a push, the next card picked carries the sequence on.
      tap(kFirstSlot);
    }
  }

  void transformWith(std::string_view card) {
    scan({card});
    tapAndListen(kFirstSlot);
    tapAndListen(kLever);
  }

  void pushSecond(std::string_view card, int pushes) {
    tap("areaSelectCard2");
    pickFromMenu(card);
    // The first tap scans and does not count as a push, hence one more tap than pushes: 3 pushes
    // take 4 taps.
    for (int taps = 0; taps <= pushes; ++taps) tap(kSecondSlot);
  }

  Heard armAndFire() {
    // What the arming pull makes heard is dropped, so the result is that of the strike alone.
    tap(kLever);
    return tapAndListen(kLever);
  }

  // The faces in the two slots, then those inside the belt.
  Heard faces() {
    return {shownIn("areaCard.ridecard"), shownIn("areaCard2.ridecard"), shownIn("areaCardInside.ridecard"),
            shownIn("areaCard2Inside.ridecard")};
  }

  Heard entry;
};

TEST_F(ScanningBelt, AFinishLooksOtherThanATransformationFromItsFirstFrame) {
  // The belt transforms with this card once before anything is recorded, so both recordings start
  // from a belt that has already transformed.
  transformWith("sloxvokix");
  listen();
  pick(Side::kLeft, "sloxvokix");
  tap(kFirstSlot);
  tapAndListen(kFirstSlot);
  Looks looks(replay().stage());
  const auto lever = [&] {
    std::vector<Looks::Frame> frames;
    tap(kLever);
    for (int frame = 0; frame < 24; ++frame) {
      waitFrames(1);
      frames.push_back(looks.now());
    }
    listen();
    return frames;
  };
  const std::vector<Looks::Frame> transformation = lever();
  tapAndListen(kLever);
  const std::vector<Looks::Frame> finish = lever();
  // Frames are compared in pairs at an equal distance from the tap, so the very first pair must
  // already differ.
  for (std::size_t frame = 0; frame < finish.size(); ++frame) {
    EXPECT_GT(Looks::changedShare(transformation[frame], finish[frame]), 0.2) << "frame " << frame + 1;
  }
}

TEST_F(ScanningBelt, AFullUseWithBothCards) {
  EXPECT_EQ(lastOf(entry), "bimjixriverSound");
  pickFirst("meifrogoul");
  EXPECT_THAT(tapAndListen(kLever), ElementsAre("stop"));
  EXPECT_THAT(tapAndListen(kFirstSlot),
              ElementsAre("stop", "bimjixriverScanSound", "bimjixriverMeifrogoulNameSound",
                          "bimjixriverBeforeHenshinLoop2Sound x9999"));
  EXPECT_EQ(label(kFirstSlot), "ready");

  EXPECT_THAT(tap(kFirstSlot), ElementsAre("stop", "bimjixriverPushCardSound"));
  EXPECT_THAT(faces(), ElementsAre("meifrogoul", "none", "none", "none"));
  EXPECT_THAT(listen(), ElementsAre("bimjixriverLoopType0Sound x9999"));
  // The view inside is filled when the push has run its course, not at the tap.
  EXPECT_THAT(faces(), ElementsAre("meifrogoul", "none", "meifrogoul", "none"));
  EXPECT_THAT(tap(kFirstSlot), ElementsAre("stop", "bimjixriverPushCardSound"));
  tap("areaSelectCard2");
  EXPECT_EQ(label("areaMenuList"), "none");

  EXPECT_THAT(tapAndListen(kLever),
              ElementsAre("stop", "bimjixriverLeverSound", "bimjixriverHenshinType0Sound"));
  EXPECT_EQ(label(kLever), "active");
  EXPECT_THAT(tap(kFirstSlot), ElementsAre("stop"));
  EXPECT_THAT(tap(kSecondSlot), IsEmpty());
  EXPECT_THAT(tapAndListen(kLever),
              ElementsAre("stop", "bimjixriverLeverFastSound", "bimjixriverLoopFinishSound x999"));
  EXPECT_EQ(label(kLever), "unactive");
  EXPECT_THAT(tapAndListen(kLever),
              ElementsAre("stop", "bimjixriverLeverSound", "bimjixriverBimjixBreakingSound"));

  EXPECT_THAT(tap("areaSelectCard2"), IsEmpty());
  EXPECT_EQ(label("areaMenuList"), "vehicle");
  pickFromMenu("sliha");
  EXPECT_THAT(tapAndListen(kSecondSlot),
              ElementsAre("stop", "bimjixriverScanSound", "bimjixriverSlihaNameSound",
                          "bimjixriverBeforeHenshinLoop2Sound x9999"));
  EXPECT_THAT(tapAndListen(kSecondSlot),
              ElementsAre("stop", "bimjixriverDrainSound", "bimjixriverSlihaHenshinSound"));
  EXPECT_THAT(faces(), ElementsAre("meifrogoul", "sliha", "meifrogoul", "sliha"));
  EXPECT_THAT(tapAndListen(kLever),
              ElementsAre("stop", "bimjixriverLeverScan2Sound", "bimjixriverLeverScan2LoopSound x9999"));
  // While a finish is armed, the second slot neither takes a push nor opens its menu.
  EXPECT_THAT(tap(kSecondSlot), IsEmpty());
  tap("areaSelectCard2");
  EXPECT_EQ(label("areaMenuList"), "none");
  EXPECT_THAT(tapAndListen(kLever),
              ElementsAre("stop", "bimjixriverLeverScan3Sound", "bimjixriverBloodRainFinishSound"));
}

TEST_F(ScanningBelt, TheSequenceChoosesTheVoices) {
  const Heard lesser = {"BimjixBreaking", "BloodRainFinish", "BloodSacrificeFinish"};
  const Heard greater = {"BimjixPunishment", "BloodExecution", "OverCatastrophe"};
  // Cards out of order or repeated fall to "none", "Type0" and "Other". In the last row the first
  // noxkoumusk breaks the sequence, and the second then gives the same result as that card alone.
  const struct {
    std::vector<std::string_view> cards;
    std::string lamps, loop, henshin;
    Heard finishers;
  } cases[] = {
      {{"meifrogoulRB"}, "zero", "Type0", "Type0", lesser},
      {{"meifrogoul", "sliha"}, "one", "Type12", "Type1", lesser},
      {{"meifrogoul", "sloxvokix"}, "two", "Type12", "Type2", lesser},
      {{"meifrogoul", "sliha", "sloxvokix"}, "three", "Type3", "Type3", greater},
      {{"noxkoumusk"}, "four", "TypeFinal", "TypeFinal", greater},
      {{"sliha"}, "none", "Type0", "Other", lesser},
      {{"meifrogoul", "meifrogoul"}, "none", "Type0", "Other", lesser},
      {{"meifrogoul", "sloxvokix", "sliha"}, "none", "Type0", "Other", lesser},
      {{"meifrogoul", "noxkoumusk"}, "none", "Type0", "Other", lesser},
      {{"meifrogoul", "noxkoumusk", "noxkoumusk"}, "four", "TypeFinal", "TypeFinal", greater},
  };
  for (const auto& row : cases) {
    SCOPED_TRACE(testing::PrintToString(row.cards));
    // Empties the belt, so that no row goes on with the sequence of the one before.
    tap(kOut);
    scan(row.cards);
    EXPECT_EQ(lastOf(tapAndListen(kFirstSlot)), "bimjixriverLoop" + row.loop + "Sound x9999");
    EXPECT_EQ(label("sequenceLamps"), row.lamps);
    EXPECT_EQ(lastOf(tapAndListen(kLever)), "bimjixriverHenshin" + row.henshin + "Sound");
    EXPECT_EQ(lastOf(armAndFire()), "bimjixriver" + row.finishers[0] + "Sound");
    pushSecond("lindbrovle", 3);
    EXPECT_EQ(lastOf(armAndFire()), "bimjixriver" + row.finishers[1] + "Sound");
    // The three pushes outlast the strike, and this fourth one reaches the third finisher.
    tap(kSecondSlot);
    EXPECT_EQ(lastOf(armAndFire()), "bimjixriver" + row.finishers[2] + "Sound");
  }
}

TEST_F(ScanningBelt, PushesAddUpOverSecondCardsUntilTheNextTransformation) {
  transformWith("meifrogoul");
  pushSecond("sliha", 2);
  pushSecond("blank", 1);
  // The pushes of both cards count: 2 of sliha, 1 of blank and this one make 4, which gives the
  // lever below a different loop from the one heard after a single push.
  EXPECT_THAT(tapAndListen(kSecondSlot), ElementsAre("stop", "bimjixriverDrainSound"));
  EXPECT_EQ(lastOf(tapAndListen(kLever)), "bimjixriverLeverScan2VaxmexbakLoopSound x9999");

  // A new first card ends the armed finish and empties the second slot, but not the views inside.
  EXPECT_THAT(pick(Side::kLeft, "sliha"), testing::Contains("stop"));
  EXPECT_THAT(faces(), ElementsAre("sliha", "none", "meifrogoul", "blank"));
  EXPECT_EQ(label(kLever), "none");
  tap(kFirstSlot);
  tap(kFirstSlot);
  // The sequence has outlived the transformation: meifrogoul from before and sliha now make Type1,
  // where sliha alone would give Other.
  EXPECT_EQ(lastOf(tapAndListen(kLever)), "bimjixriverHenshinType1Sound");
  pushSecond("sliha", 1);
  // The count has started again. Had the 4 pushes been kept, this fifth would bring the
  // BloodSacrifice finisher.
  EXPECT_EQ(lastOf(armAndFire()), "bimjixriverBloodRainFinishSound");

  tap("areaSelectCard2");
  tap("areaMenuList.okButton");
  // The menu was closed with no card picked, and the finish is again the one for no pushes.
  EXPECT_EQ(lastOf(armAndFire()), "bimjixriverBimjixBreakingSound");
}

TEST_F(ScanningBelt, TheBlowGrowsWithTheSecondCardsPushes) {
  transformWith("meifrogoul");
  armAndFire();
  EXPECT_EQ(label("strike"), "slash");
  // No push gave "slash"; 3 give "rain", and the fourth below gives "sacrifice".
  pushSecond("sliha", 3);
  armAndFire();
  EXPECT_EQ(label("strike"), "rain");
  tap(kSecondSlot);
  armAndFire();
  EXPECT_EQ(label("strike"), "sacrifice");
}

// The hint follows the state on the next frame.
TEST_F(ScanningBelt, TheDrainSaysWhenItIsFull) {
  transformWith("meifrogoul");
  pushSecond("sliha", 3);
  waitFrames(1);
  EXPECT_EQ(label("hint"), "drain");
  EXPECT_EQ(label("hint.words"), "drain");
  // The fourth push is the one that fills it.
  tap(kSecondSlot);
  waitFrames(1);
  EXPECT_EQ(label("hint.words"), "full");
  tap(kSecondSlot);
  waitFrames(1);
  EXPECT_EQ(label("hint.words"), "full") << "more pushes add nothing";
}

TEST_F(ScanningBelt, TheOutButtonLeavesAnEmptySlotThatStillTakesTaps) {
  transformWith("meifrogoul");
  pushSecond("sliha", 1);
  tap(kLever);
  EXPECT_THAT(tapAndListen(kOut), ElementsAre("stop"));
  EXPECT_THAT(faces(), testing::Each("none"));
  EXPECT_EQ(label(kLever), "none");
  EXPECT_EQ(label("areaLed"), "none");

  // The scan has no name sound, as the slot holds no card, yet the push and the lever go on as for
  // cards that make no sequence.
  EXPECT_THAT(tapAndListen(kFirstSlot), ElementsAre("stop", "bimjixriverScanSound"));
  EXPECT_EQ(lastOf(tapAndListen(kFirstSlot)), "bimjixriverLoopType0Sound x9999");
  EXPECT_EQ(lastOf(tapAndListen(kLever)), "bimjixriverHenshinOtherSound");
  EXPECT_THAT(tap(kSecondSlot), IsEmpty());
  EXPECT_EQ(lastOf(armAndFire()), "bimjixriverBimjixBreakingSound");
}

TEST_F(ScanningBelt, BadTimingBreaksNothing) {
  scan({"meifrogoul"});
  tap(kFirstSlot);
  pickFirst("sliha");  // before the push animation has ended
  listen();
  // The interrupted push never reaches the inside: both inner views stay at "none".
  EXPECT_THAT(faces(), ElementsAre("sliha", "none", "none", "none"));

  tap(kFirstSlot);
  tap(kFirstSlot);
  tap(kLever);
  const Heard afterSwitch = choose("beltButton", "menuItemBimjix");  // during the lever's sound
  EXPECT_THAT(afterSwitch, ElementsAre("stop", "bimjixriverSound"));
  scan({"sloxvokix"});
  tap(kFirstSlot);
  // The belt switch has cleared the sequence. With meifrogoul and sliha still counted, sloxvokix
  // would complete it and give Type3.
  EXPECT_EQ(lastOf(tapAndListen(kLever)), "bimjixriverHenshinOtherSound");
}

}  // namespace
}  // namespace beltsim
