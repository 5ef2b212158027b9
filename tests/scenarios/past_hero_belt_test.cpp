/*
 * Drives the past-hero belt by taps and checks what is heard and which labels the clips rest on.
 * The fixture's base enters the screen in its constructor, so a test starts there with no card in
 * the belt. A card must be picked, turned and pushed in, which push() does; then the first pull of
 * a handle transforms, the next arms a finish and the one after strikes it. Where a test must step
 * in before the sounds have ended, it uses tap() and not work(), which listens to the end.
 */
#include "scenarios/looks.h"
#include "scenarios/past_hero_player.h"

namespace beltsim {
namespace {

using testing::ElementsAre;
using testing::IsEmpty;

constexpr std::string_view kHolder = "vostrelDriver.areaCard";
constexpr std::string_view kBody = "areaZaiskbrirriver.areaDriver";
constexpr const char* kClose = "vostrelriverCloseSound";
constexpr const char* kCall = "vostrelriverGGGorgeousSound";

const Heard kPush = {"stop", "vostrelriverPushSound", "vostrelriverLoopSound x9999"};
const Heard kArming = {"stop", "vostrelriverGorgeousAttackRideSound",
                       "vostrelriverGorgeousAttackRideLoopSound x9999"};

class PastHeroBelt : public testing::Test, protected PastHeroPlayer {
 protected:
  // The body goes to "unactive" here and not to "none", so it is checked apart from the other
  // parts. The out-button test finds "none" on it before a card has been in.
  void expectReset() {
    for (const auto* part :
         {"vostrelDoor1", "vostrelDoor2", "activeLeftButton", "activeRightButton", "areaVostrelForm"}) {
      EXPECT_EQ(label(part), "none") << part;
    }
    EXPECT_EQ(label(kBody), "unactive");
  }
};

// From the end of the closing sound to the last blow, each moment looks unlike the belt at rest afterwards.
TEST_F(PastHeroBelt, AFinishNeverLooksLikeTheBeltAtRestBetweenItsBlows) {
  push("vostrel");
  work();
  work();
  Looks looks(replay().stage());
  // A bare tap takes no time, so the waits below count from this moment; work() would return only
  // after the finish had been heard.
  tap("buttonLeftOver");
  constexpr int kStep = 100;
  const int from = lengthOf(kClose) + 300;
  const int to =
      from + lengthOf("vostrelVostrelFinishNameSound") + lengthOf("vostrelriverFinishSound") - 1200;
  wait(from);
  std::vector<Looks::Frame> frames;
  // Frame 0 is taken at from and each later one 100 ms on, so index 3 stands for from + 300, as
  // the failure message reckons.
  for (int at = from; at < to; at += kStep) {
    frames.push_back(looks.now());
    wait(kStep);
  }
  listen();
  wait(2000);
  // The belt at rest can be seen only now, after the finish, so the frames were kept to be
  // compared with it.
  const Looks::Frame rest = looks.now();
  for (std::size_t frame = 0; frame < frames.size(); ++frame) {
    EXPECT_GT(Looks::changedShare(frames[frame], rest), 0.3) << "at " << from + frame * kStep << " ms";
  }
}

TEST_F(PastHeroBelt, TurnsPushesTransformsArmsAndFinishes) {
  EXPECT_THAT(tap(kHolder), IsEmpty());
  EXPECT_EQ(label(kHolder), "none");
  EXPECT_THAT(pick(Side::kLeft, "sendma"), IsEmpty());
  EXPECT_EQ(label(kHolder), "vostrel");
  EXPECT_THAT(tap("areaCard.cardBackside"), IsEmpty());
  EXPECT_EQ(shownIn("areaCard.ridecard"), "sendma");
  // The card is turned but not yet pushed in, so the handle does nothing.
  EXPECT_THAT(work(), IsEmpty());
  EXPECT_EQ(tapAndListen("areaCard.ridecard"), kPush);
  EXPECT_THAT(tap("areaCard.ridecard"), IsEmpty());
  EXPECT_EQ(label(kHolder), "vostrelIndriver");

  EXPECT_THAT(work(), ElementsAre("stop", "stop", kClose, kCall, "vostrelSendmaNameSound",
                                  "vostrelSendmaHenshinSound", "vostrelriverHenshinEndSound"));
  EXPECT_EQ(shownIn("areaVostrelForm.hero"), "sendma");
  // Each handle both arms and strikes, and the strike brings the body back to "active", so the
  // next handle starts from the same state.
  for (const auto* handle : {"activeLeftButton", "activeRightButton", "buttonLeftOver", "buttonRightOver"}) {
    SCOPED_TRACE(handle);
    EXPECT_EQ(tapAndListen(handle), kArming);
    EXPECT_EQ(label(kBody), "unactive");
    EXPECT_EQ(label("vostrelDoor1"), "active");
    EXPECT_THAT(tapAndListen(handle), ElementsAre("stop", "stop", kClose, "vostrelSendmaFinishNameSound",
                                                  "vostrelriverFinishSound"));
    EXPECT_EQ(label(kBody), "active");
  }
}

TEST_F(PastHeroBelt, TheCardChoosesTheTransformation) {
  const char* name = "vostrelriverVostrelNameSound";
  const char* line = "vostrelriverVostrelHenshinSound";
  const std::pair<const char*, Heard> rows[] = {
      {"vostrel", {"stop", "stop", kClose, name, line}},
      {"vostrelEX", {"stop", "stop", kClose, kCall, name, line, "vostrelriverHenshinEndSound"}},
      {"troultdil1",
       {"stop", "stop", kClose, kCall, "vostrelTroultdil1NameSound", "vostrelOtherHenshinSound"}},
  };
  // The rows need no reset between them: a card pushed into a belt that has transformed sounds the
  // same as in a fresh one.
  for (const auto& [card, heard] : rows) {
    EXPECT_EQ(push(card), kPush) << card;
    EXPECT_EQ(work(), heard) << card;
  }
}

TEST_F(PastHeroBelt, ANewCardClosesItAndStopsOnlyAnArmedFinish) {
  push("sendma");
  work();
  EXPECT_THAT(pick(Side::kLeft, "yaiser"), IsEmpty());
  listen();
  expectReset();
  EXPECT_EQ(label(kHolder), "vostrel");
  push("yaiser");
  work();
  EXPECT_EQ(label("vostrelDoor2"), "active");
  work();
  // The second pull has armed a finish, whose loop is sounding, so this card brings a "stop"; the
  // card picked above, with the belt at rest, brought none.
  EXPECT_THAT(pick(Side::kLeft, "sendma"), ElementsAre("stop"));
}

TEST_F(PastHeroBelt, TheOutButtonEndsATransformationHalfway) {
  EXPECT_THAT(tapAndListen("vostrelriverOut"), ElementsAre("stop", "vostrelriverOutCardSound"));
  EXPECT_EQ(label(kBody), "none");
  push("sendma");
  tap("buttonRightOver");
  waitFrames(3);
  EXPECT_THAT(tapAndListen("vostrelriverOut"), ElementsAre("stop", "vostrelriverOutCardSound"));
  expectReset();
  EXPECT_EQ(label(kHolder), "none");
  EXPECT_THAT(work(), IsEmpty());
}

TEST_F(PastHeroBelt, ACardForTheGunStandsInForTheTransformation) {
  takeGun();
  push("sendma");
  // The second round begins with the finish armed in the first, and the fed card again makes the
  // next pull open the doors without a transformation.
  for (int round = 0; round < 2; ++round) {
    feedGun("yaiser");
    EXPECT_THAT(work(), ElementsAre("stop", "stop"));
    EXPECT_EQ(label("vostrelDoor1"), "active");
    EXPECT_EQ(work(), kArming);
  }
}

TEST_F(PastHeroBelt, AnAddOnSilencesTheHandlesUntilItIsTakenOff) {
  push("sendma");
  EXPECT_THAT(attach("menuItemStojelriser"), ElementsAre("stop", "stojelriserSound"));
  EXPECT_FALSE(canReach(kBody));
  pick(Side::kLeft, "yaiser");
  tapAndListen("areaRiser.ridecard");
  for (const auto* handle : {"activeLeftButton", "activeRightButton", "buttonLeftOver", "buttonRightOver"}) {
    EXPECT_THAT(tap(handle), IsEmpty()) << handle;
  }
  EXPECT_EQ(label("activeLeftButton"), "active");
  tap("areaRiser.activeButton");
  waitFrames(3);
  EXPECT_THAT(detach(), ElementsAre("stop", "wusral21TouchOutSound"));
  expectReset();
  EXPECT_EQ(label(kHolder), "none");
  EXPECT_EQ(push("sendma"), kPush);
}

// With an add-on on, the handles stay still; so a unit that outlasted a switch would silence them for good.
TEST_F(PastHeroBelt, ABeltSwitchTakesTheUnitOffSoThatTheHandlesAnswer) {
  struct Row {
    const char* belt;  // where the unit goes on; from there the belt button comes here
    const char* unitButton;
    const char* unit;
  };
  const Row rows[] = {
      {"menuItemTregroun", "displayHenshinUnit", "menuItemYilpaskelt"},
      {"menuItemVostrelriver", "displayHenshinWusral.activeButton", "menuItemStojelriser"},
  };
  // The second row leaves this screen for itself: the unit goes on here and the same belt is
  // chosen again.
  for (const auto& [belt, unitButton, unit] : rows) {
    SCOPED_TRACE(unit);
    choose("beltButton", belt);
    choose(unitButton, unit);
    enterScreen();
    EXPECT_EQ(push("sendma"), kPush);
    EXPECT_THAT(work(), ElementsAre("stop", "stop", kClose, kCall, "vostrelSendmaNameSound",
                                    "vostrelSendmaHenshinSound", "vostrelriverHenshinEndSound"));
  }
}

TEST_F(PastHeroBelt, OnlyTheFirstMenuAfterEachEntryOpensOnTheHeroes) {
  for (int entry = 0; entry < 2; ++entry) {
    tap("selectCardLeft");
    EXPECT_EQ(label("areaMenuList"), "vostrel");
    pickFromMenu("troultdil1");
    tap("selectCardLeft");
    EXPECT_EQ(label("areaMenuList"), "insect");
    tap("areaMenuList.okButton");
    EXPECT_THAT(enterScreen(), ElementsAre("stop", "vostrelDriverSound"));
  }
}

}  // namespace
}  // namespace beltsim
