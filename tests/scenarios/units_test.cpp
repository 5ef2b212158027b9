/*
 * Plays through the six units that can be attached to the belt and compares the exact sequence of
 * sounds, the lights and the controls in reach. A usual round goes: attach the unit, work its
 * controls, insert cards, then pull once to transform, again to arm and a third time to finish.
 * Two tables run the same checks over several units and card pairs, and the single tests after
 * them cover what sets a unit apart. Sounds are collected as they are heard, so an unread one can
 * turn up in a later comparison.
 */
#include "replay/reach.h"
#include "runtime/clip_path.h"
#include "runtime/hit_test.h"
#include "scenarios/player.h"
#include "support/checked.h"

namespace beltsim {
namespace {

using testing::Contains;
using testing::ElementsAre;
using testing::IsEmpty;

constexpr std::string_view kSword = "menuItemTregrounpaslouk";
constexpr std::string_view kRing = "menuItemYilpaskelt";
constexpr std::string_view kIgniter = "menuItemTregroufestulsain";
constexpr std::string_view kBurst = "menuItemGeskedamdriver";
constexpr std::string_view kRainbow = "menuItemPlonturfa";
constexpr std::string_view kLine = "menuItemBomiku";

// The same button opens the menu to choose a unit and, once one is attached, takes it off.
constexpr const char* kUnitButton = "displayHenshinUnit";
constexpr const char* kHandle = "activeLeftHiddenButton";
constexpr const char* kChime = "tregroDriverActiveSound";
constexpr const char* kPreamble = "tregroDriverHenshinActiveSound";
constexpr const char* kTenPreamble = "tregroDriverHenshin10ActiveSound";
constexpr const char* kCosmicPreamble = "tregrounriverGagalapenberkSound";

// Shared steps for tests with a unit. Player is a protected base, so the tests use its taps and
// pulls directly.
class Units : public testing::Test, protected Player {
 protected:
  Heard attach(std::string_view item) { return choose(kUnitButton, item); }

  // Attaches a unit, makes it ready for cards and works the given controls.
  void equip(std::string_view item, const std::vector<const char*>& taps = {}) {
    attach(item);
    // The rainbow unit keeps the card slots locked until its second tap has docked the creature,
    // so cards could not be inserted without this.
    if (item == kRainbow) tapTimes("urfaActive", 2);
    for (const char* control : taps) tapAndListen(control);
  }

  Heard giveSword(std::string_view card) {
    // Listening here lets the button's animation run to the frame that opens the menu; picking a
    // card any sooner would find no menu.
    tapAndListen("summonCardUnit");
    const Heard atOnce = pickFromMenu(card);
    return joined(atOnce, listen());
  }
};

// A case of a table is known by its name.
struct Named {
  const char* name;
  friend std::ostream& operator<<(std::ostream& out, const Named& named) { return out << named.name; }
};

// A unit, the frame of unitDriver on which its attaching ends, and all that is heard from that
// frame on. An empty list stands for a unit that attaches in silence.
struct Attachment : Named {
  std::string_view item;
  int lastFrame;
  Heard heard;
};

class UnitAttachment : public Units, public testing::WithParamInterface<Attachment> {
 protected:
  // Leaves the animation at its start with the stop already taken, so that whatever a test hears
  // next comes from the frames it waits for.
  void startAttaching() {
    tapAndListen(kUnitButton);
    EXPECT_THAT(tap(GetParam().item), ElementsAre("stop"));
  }

  // Wants exactly this many controls in the unit's area, each at least 128 wide and high and none
  // reaching above y 420.
  void expectRoomForEveryControl(size_t count) {
    constexpr float kWeaponAreaBottom = 420;
    const auto controls = reachableControls(replay().clip("areaUnit"));
    EXPECT_EQ(controls.size(), count);
    for (const Clip* control : controls) {
      const Rect bounds = tapBounds(*control);
      EXPECT_GE(std::min(bounds.width, bounds.height), 128) << pathOf(*control);
      EXPECT_GE(bounds.y, kWeaponAreaBottom) << pathOf(*control);
    }
  }
};

TEST_P(UnitAttachment, SpeaksOnItsLastFrame) {
  startAttaching();
  // The animation starts on frame 1, so this ends one frame early. For the sword, with last frame
  // 10, it waits 8 frames to frame 9, and one more brings the sound.
  EXPECT_THAT(waitFrames(GetParam().lastFrame - 2), IsEmpty());
  const Heard heard = waitFrames(1);
  // Something must sound in this very frame, or nothing if the unit is silent. Without this check
  // a late sound would pass, since the next line also counts what comes afterwards.
  EXPECT_EQ(heard.empty(), GetParam().heard.empty());
  EXPECT_EQ(joined(heard, listen()), GetParam().heard);
  EXPECT_EQ(replay().clip("unitDriver").currentFrame(), GetParam().lastFrame);
}

TEST_P(UnitAttachment, StaysSilentWhenRemovedHalfwayAndLeavesTheBareBelt) {
  startAttaching();
  // Reaches frame 4, which is before the last frame of the shortest animation, 6.
  waitFrames(3);
  EXPECT_THAT(tapAndListen(kUnitButton), ElementsAre("stop", "extregropasloukDisconnectSound"));
  // The belt's own loop shows that no unit is attached any more. A sound left over from the
  // animation would have appeared in the comparison above.
  EXPECT_THAT(insert(Side::kLeft, "teben"), Contains("tregroLeftLoopSound x9999"));
}

TEST_P(UnitAttachment, StaysSilentWhenTheBeltIsSwitchedHalfway) {
  startAttaching();
  waitFrames(3);
  EXPECT_THAT(choose("beltButton", "menuItemTregroun"), ElementsAre("stop", "tregroDriverSound"));
}

TEST_P(UnitAttachment, KeepsItsControlsInReachAndComesToRest) {
  equip(GetParam().item);
  // Counted before any card is in. Neither the cards nor the transformation may hide a unit's
  // control or add one.
  const size_t count = reachableControls(replay().clip("areaUnit")).size();
  EXPECT_GT(count, 0);
  for (const Side side : kSides) pick(side, "teben");
  expectRoomForEveryControl(count);
  for (const char* overlay : {"activeLeftOver", "activeRightOver"}) tapTimes(overlay, 2);
  pull();
  expectRoomForEveryControl(count);
  EXPECT_TRUE(comesToRest());
}

// The prefix is left empty, so a test is called UnitAttachment.SpeaksOnItsLastFrame/Sword.
INSTANTIATE_TEST_SUITE_P(
    , UnitAttachment,
    testing::Values(Attachment{{"Sword"},
                               kSword,
                               10,
                               {"stop", "tregroupaslouKaskrarkOnSound",
                                "tregroupaslouKaskrarkOnLoopSound x9999"}},
                    Attachment{{"Ring"}, kRing, 11, {"yilpaskeltDriverSound"}},
                    Attachment{{"Igniter"},
                               kIgniter,
                               10,
                               {"stop", "tregroufestulsainTurnOnSound", "tregroufestulsainLoopSound x9999"}},
                    Attachment{{"Burst"}, kBurst, 10, {"stop", "geskedamdriverSound"}},
                    Attachment{{"Rainbow"}, kRainbow, 6, {}},
                    Attachment{{"Line"}, kLine, 8, {"stop", "bomikuUnitLinerOnLinerSound"}}),
    testing::PrintToStringParamName());

// One round with a unit. The stop before each chain and the chime before a finish are left out.
struct Round : Named {
  // The unit to attach. In the rows that switch between igniter and burst, this is the one they
  // start from, and the sounds are those of the one they end with.
  std::string_view item;
  std::vector<const char*> taps;
  const char* left;
  const char* right;
  // Written without the x9999 that marks a looping sound; the test adds it, here and for the
  // finish loop.
  std::string idleLoop;
  Heard transformation;
  const char* ledAfterTransformation;
  std::string finishLoop;  // without one, arming stops no sound either
  Heard finish;
  const char* ledAfterFinish;
};

class UnitRound : public Units, public testing::WithParamInterface<Round> {};

// Pulls three times without resetting anything between, so a wrong sound early on usually brings
// further failures after it. Look at the first one.
TEST_P(UnitRound, IdlesTransformsArmsAndFinishes) {
  const Round& round = GetParam();
  equip(round.item, round.taps);
  // Just the last sound is compared, because the card voices before it are covered by a test of
  // their own.
  EXPECT_EQ(lastOf(insertPair(round.left, round.right)), round.idleLoop + " x9999");
  EXPECT_EQ(pull(), joined({"stop"}, round.transformation));
  EXPECT_EQ(label("areaLed"), round.ledAfterTransformation);
  // The ring rows have no finish loop, so they expect the chime alone. The others expect stop,
  // chime and loop.
  EXPECT_EQ(pull(),
            (round.finishLoop.empty() ? Heard{kChime} : Heard{"stop", kChime, round.finishLoop + " x9999"}));
  // The sword without its card has an empty finish: the third pull gives stop and chime, while the
  // light still changes to finish.
  EXPECT_EQ(pull(), joined({"stop", kChime}, round.finish));
  EXPECT_EQ(label("areaLed"), round.ledAfterFinish);
}

// clang-format off
const Round kRounds[] = {
    {{"SwordWithoutItsCard"}, kSword, {}, "fisvlirk", "blank", "tregroRightLoopSound",
     {kTenPreamble, "tregroupaslouXSound", "tregroupaslouHenshinOtherSound", "tregroupaslouXHenshinEndSound"}, "none",
     "tregroupaslouFinishLoopSound", {}, "finish"},

    {{"RingNoMatch"}, kRing, {}, "teben", "", "yilpaskeltRingLoopSound",
     {"yilpaskeltLapenberkSound", kPreamble, "yilpaskeltHenshinNoVoiceSound"}, "none",
     "", {"yilpaskeltKreivlenFinishNameSound", "yilpaskeltNovaFinishSound"}, "none"},
    {{"RingCosmic"}, kRing, {"ringButton"}, "jepoumend", "turvlezour", "yilpaskeltLoopSound",
     {"yilpaskeltGaGaGaLapenberkSound", kCosmicPreamble, "yilpaskeltPofrelaixHenshinSound"}, "activeComplete",
     "", {"yilpaskeltPofrelaixFinishNameSound", "yilpaskeltNovaFinishSound"}, "finish"},
    {{"RingSpecialNumberTen"}, kRing, {"ringButton", "ringButton"}, "blank", "fisvlirk", "yilpaskeltLoop2Sound",
     {"yilpaskeltLapenberk10Sound", kTenPreamble, "yilpaskeltQFisvlirkBlankHenshinSound"}, "activeComplete",
     "", {"yilpaskeltFisvlirkBlankFinishNameSound", "yilpaskeltNovaFinishSound"}, "finish"},

    {{"IgniterNoMatch"}, kIgniter, {}, "", "teben", "tregroufestulsainLoopSound",
     {"tregroufestulsainFireSound", kPreamble, "tregroufestulsainOtherHenshinSound"}, "none",
     "tregroufestulsainFinishLoopSound", {"tregroufestulsainFinishSound"}, "none"},
    {{"IgniterFinishNameOnly"}, kIgniter, {}, "jepoumend", "turvlezour", "tregroufestulsainLoop2Sound",
     {"tregroufestulsainFireFantasyCosmicSound", kCosmicPreamble, "tregroufestulsainOtherHenshinSound",
      "tregroufestulsainBeforeHenshinSound", "pofrelaixFinishIgniterSound"}, "activeComplete",
     "tregroufestulsainFinishLoopSound", {"pofrelaixFinishIgniterSound", "tregroufestulsainFinishSound"}, "finish"},
    {{"IgniterSwitchedFromBurst"}, kBurst, {"boostLeft.activeButton"}, "fisvlirk", "blank", "tregroufestulsainLoop2Sound",
     {"tregroufestulsainFireNumber10Sound", kTenPreamble, "fisvlirkBlankHenshinIgniterSound"}, "activeComplete",
     "tregroufestulsainFinishLoopSound", {"fisvlirkBlankFinishIgniterSound", "tregroufestulsainFinishSound"}, "finish"},

    {{"BurstNoMatch"}, kBurst, {}, "teben", "", "geskedamdriverLoop1Sound",
     {"geskedamdriverPlibrammaxBurstSound", kPreamble, "geskedamdriverHenshinOtherSound"}, "none",
     "geskedamdriverFinishLoopSound", {"geskedamdriverFinishSound"}, "finish"},
    {{"BurstSwitchedFromIgniter"}, kIgniter, {"boostRight.activeButton"}, "brerkjouk", "teben", "geskedamdriverLoop2Sound",
     {"geskedamdriverPlibrammaxBurstSound", kPreamble, "geskedamdriverTeiyouwilHenshinSound",
      "geskedamdriverHenshinEndSound"}, "activeComplete",
     "geskedamdriverFinishLoopSound", {"geskedamdriverFinishSound"}, "finish"},
    {{"BurstWithoutClosingLine"}, kBurst, {}, "sloxvokix", "zergisplok", "geskedamdriverLoop2Sound",
     {"geskedamdriverPlibrammaxBurstSound", kPreamble, "geskedamdriverGeskedamdHenshinSound"}, "activeComplete",
     "geskedamdriverFinishLoopSound", {"geskedamdriverFinishSound"}, "finish"},

    {{"RainbowOwnPair"}, kRainbow, {}, "plonturfo", "plonturfa", "plonturfaUnitLoopSound",
     {"plonturfaUnitTulgrotaskSound", kPreamble, "plonturfaUnitHenshinSound"}, "activeComplete",
     "plonturfaUnitFinishLoopSound", {"plonturfaUnitFinishFeverSound"}, "finish"},
    {{"RainbowFormName"}, kRainbow, {}, "blank", "fisvlirk", "plonturfaUnitOtherCardLoopSound",
     {"plonturfaUnitTulgrotaskNumber10Sound", kTenPreamble, "fisvlirkOnlyNameSound",
      "plonturfaUnitHerewegoFormNameSound"}, "activeComplete",
     "plonturfaUnitFinishLoopSound", {"plonturfaUnitFinishFeverSound"}, "finish"},
    {{"RainbowCardNames"}, kRainbow, {}, "teben", "fisvlirk", "plonturfaUnitOtherCardLoopSound",
     {"plonturfaUnitTulgrotaskSound", kPreamble, "tebenRBNameSound", "fisvlirkRBNameSound",
      "plonturfaUnitHerewegoCardNameSound"}, "activeComplete",
     "plonturfaUnitFinishLoopSound", {"plonturfaUnitFinishFeverSound"}, "finish"},
    {{"RainbowRightCardOnly"}, kRainbow, {}, "", "teben", "plonturfaUnitOtherCardLoopSound",
     {"plonturfaUnitTulgrotaskSound", kPreamble, "tebenRBNameSound", "plonturfaUnitHerewegoCardNameSound"}, "activeComplete",
     "plonturfaUnitFinishLoopSound", {"plonturfaUnitFinishFeverSound"}, "finish"},

    {{"Line"}, kLine, {}, "", "bomiku", "bomikuUnitLinerOnLinerLoopSound",
     {"bomikuUnitTrokeiryaiSound", "bomikuUnitHenshinSound"}, "activeComplete",
     "bomikuUnitFinishLoopSound", {"bomikuUnitFinishSound"}, "finish"},
    {{"LineWithTroultdil"}, kLine, {"displayXtroultdil"}, "fraiklegik", "bomiku", "bomikuUnitTroultdilOnLinerLoopSound",
     {"bomikuUnitTroultdilTrokeiryaiSound", "bomikuUnitPlatinumHenshinSound"}, "activeComplete",
     "bomikuUnitTroultdilFinishLoopSound", {"bomikuUnitTroultdilFinishSound"}, "finish"},
};
// clang-format on

INSTANTIATE_TEST_SUITE_P(, UnitRound, testing::ValuesIn(kRounds), testing::PrintToStringParamName());

// Each unit places its own voice for a card before the belt's usual one, except the line, which
// adds its own after it.
TEST_F(Units, CallACardAsItsOwnVoiceStarts) {
  const std::pair<std::string_view, Heard> calls[] = {
      {kRing, {"tebenYilpaskeltNameSound", "tebenNameSound"}},
      {kIgniter, {"tebenOnlyNameSound", "tebenNameSound"}},
      {kRainbow, {"tebenRBNameSound", "tebenNameSound"}},
      {kLine, {"tebenNameSound", "tebenBomikuNameSound"}},
  };
  for (const auto& [item, voices] : calls) {
    equip(item);
    Heard heard = insert(Side::kLeft, "teben");
    // Keeps the push sound and the two voices and drops the loop that follows. Had fewer than
    // three been heard, empty entries would fill the gap and the comparison would fail.
    heard.resize(3);
    EXPECT_EQ(heard, joined({"tregroPushCardSound"}, voices));
    // Clears the slot and takes the unit off, so that the next one starts from the bare belt.
    tapAndListen("selectCardLeft");
    tapAndListen(kUnitButton);
  }
}

// Here the card goes in before the unit does, the reverse of the usual order. The line comes last
// because it leaves its card in the slot, so no later round starts with a filled one.
TEST_F(Units, OnlyTheRingAndTheRainbowEmptyTheBeltAndOnlyTheLineKeepsItsLights) {
  for (const std::string_view item : {kRing, kRainbow, kLine}) {
    insert(Side::kLeft, "teben");
    attach(item);
    EXPECT_EQ(label("areaCardLeft"), item == kLine ? "indriver" : "none");
    EXPECT_EQ(label("areaLedLeft"), item == kLine ? "ready" : "none");
    tapAndListen(kUnitButton);
  }
}

TEST_F(Units, SwordAsksOnTheFifthFrameOfItsButtonUnlessItIsRemovedFirst) {
  attach(kSword);
  tap("summonCardUnit");
  // The menu opens three frames after the tap. Two pass here with nothing shown, and the third
  // brings both the menu and the button's return to rest.
  waitFrames(2);
  EXPECT_EQ(label("areaMenuList"), "none");
  waitFrames(1);
  EXPECT_EQ(label("areaMenuList"), "insect");
  EXPECT_EQ(label("summonCardUnit"), "none");
  tapAndListen("okButton");

  // Removed while the button's animation is still running. Listening afterwards gives a menu that
  // was not called off the time to open.
  tap("summonCardUnit");
  tapAndListen(kUnitButton);
  EXPECT_EQ(label("areaMenuList"), "none");
}

TEST_F(Units, SwordSpeaksForItsOwnCardWithTheBeltEmpty) {
  constexpr const char* kLoop = "tregroupaslouKaskrarkOnLoopSound x9999";
  // For each card: the voice that calls it, the loop after it, its line in the transformation and
  // its name in the finish. The card gorkloultRB has no line of its own and gets the one for other
  // cards.
  const struct {
    const char *card, *call, *loop, *line, *finish;
  } cases[] = {
      {"fenehund", "extregropasloukFenehundNameSound", kLoop, "extregropasloukFenehundHenshinSound",
       "extregropasloukFenehandFinishNameSound"},
      {"bomikuEX", "extregropasloukBomikuNameSound", kLoop, "extregropasloukBomikuHenshinSound",
       "bomikuOnlyNameSound"},
      {"guskbelrek", "extregropasloukGuskbelrekNameSound", "extregropasloukGuskbelrekLoopSound x9999",
       "extregropasloukGuskbelrekHenshinSound", "extregropasloukGuskbelrekFinishNameSound"},
      {"fraiklegik", "extregropasloukFraiklegikNameSound", kLoop, "extregropasloukFraiklegikHenshinSound",
       "fraiklegikOnlyNameSound"},
      {"gorkloultRB", "gorkloultOnlyNameSound", kLoop, "tregroupaslouHenshinOtherSound",
       "gorkloultOnlyNameSound"},
  };
  attach(kSword);
  // The unit stays attached throughout. Giving it the next card after a finish must start a new
  // round, beginning with a transformation and not with arming.
  for (const auto& [card, call, loop, line, finish] : cases) {
    EXPECT_THAT(giveSword(card), ElementsAre("stop", "tregroupaslouPushCardSound", call, loop));
    EXPECT_EQ(shownIn("tregroupaslouk.ridecard"), card);
    EXPECT_THAT(pull(),
                ElementsAre("stop", kPreamble, "tregroupaslouXSound", line, "tregroupaslouXHenshinEndSound"));
    // Arms the finish. Its sounds are taken here so that the next comparison holds those of the
    // finish alone.
    pull();
    EXPECT_THAT(pull(), ElementsAre("stop", kChime, finish, "tregroupaslouFinishSound"));
  }
}

// What the ring button does depends on the state. Before the transformation its taps alternate
// between two modes; after it, the first tap charges and the second links, and a third repeats the
// link without going back.
TEST_F(Units, RingChoosesModesByTurnsAndThenLinksOneFinish) {
  const Heard normal = {"stop", "yilpaskeltRingActive1Sound", "yilpaskeltRingLoopSound x9999"};
  const Heard special = {"stop", "yilpaskeltRingActive2Sound", "yilpaskeltRingLoopSound x9999"};
  const Heard charge = {"stop", "yilpaskeltRingActive1Sound", "yilpaskeltRingLoopFinishSound x9999"};
  const Heard link = {"stop", "yilpaskeltHighYilpaskeltLinkSound",
                      "yilpaskeltHighYilpaskeltLinkLoopSound x9999"};
  attach(kRing);
  for (const Heard& expected : {normal, special, normal}) EXPECT_EQ(tapAndListen("ringButton"), expected);
  insert(Side::kLeft, "teben");
  pull();
  EXPECT_EQ(label("wingLeft"), "active");
  for (const Heard& expected : {charge, link, link}) EXPECT_EQ(tapAndListen("ringButton"), expected);
  pull();
  // The link is spent by this finish: the next tap on the ring charges again, and the finish after
  // that is the plain one.
  EXPECT_EQ(lastOf(pull()), "yilpaskeltBigBangNovaFinishSound");
  EXPECT_EQ(tapAndListen("ringButton"), charge);
  pull();
  EXPECT_EQ(lastOf(pull()), "yilpaskeltNovaFinishSound");
}

// Changes the mode once after transforming and once after arming. The pulls carry on from where
// they were: the first arms with the burst's loop, the second finishes with the igniter's sound,
// and no transformation is heard again.
TEST_F(Units, BoosterSwitchesTheModeWithoutEndingTheTransformation) {
  attach(kIgniter);
  insert(Side::kLeft, "teben");
  pull();
  EXPECT_THAT(tapAndListen("boostLeft.activeButton"), ElementsAre("stop", "geskedamdriverSound"));
  EXPECT_EQ(label("gesFace"), "active");
  EXPECT_EQ(lastOf(pull()), "geskedamdriverFinishLoopSound x9999");
  EXPECT_THAT(tapAndListen("boostRight.activeButton"), ElementsAre("stop", "tregroufestulsainSound"));
  EXPECT_EQ(label("gesFace"), "none");
  EXPECT_EQ(lastOf(pull()), "tregroufestulsainFinishSound");
}

TEST_F(Units, CreatureLocksTheSlotsUntilItHasDocked) {
  attach(kRainbow);
  EXPECT_THAT(tapAndListen("urfaActive"), ElementsAre("stop", "plonturfaUnitBeforeReadygoSound"));
  // Disabled between the first and the second tap, while the creature is on its way. Once it has
  // docked the slots open, and its own button goes out of reach.
  EXPECT_EQ(label("selectCardRight"), "disable");
  EXPECT_THAT(tapAndListen("urfaActive"),
              ElementsAre("stop", "plonturfaUnitReadygoSound", "plonturfaUnitLoopSound x9999"));
  EXPECT_EQ(label("selectCardRight"), "none");
  EXPECT_FALSE(canReach("urfaActive"));

  insert(Side::kRight, "teben");
  pull();
  EXPECT_EQ(label("urfaLeft"), "active");
  // The two sides exclude each other: choosing the right one switches the left one off.
  tap("urfaRight");
  EXPECT_EQ(label("urfaLeft"), "unactive");
  // Taking the unit off also empties the slot that was filled while it was attached.
  tap(kUnitButton);
  EXPECT_EQ(label("areaCardRight"), "none");
}

TEST_F(Units, CreatureCountsAllItsVoicesOnOneCounter) {
  attach(kRainbow);
  // Undocked there are 14 voices, so the 15th tap starts again at voice 1.
  EXPECT_EQ(lastOf(tapTimes("urfaHead", 14)), "plonturfaUnitVoice14Sound");
  EXPECT_THAT(tap("urfaHead"), ElementsAre("stop", "plonturfaUnitVoice1Sound"));
  // Eleven more taps bring the count from voice 1 to voice 12. The docked list has just 11, so the
  // first tap after docking finds no voice, stays silent and starts the count over; the eleven
  // after it run from 1 to 11.
  tapTimes("urfaHead", 11);
  tapTimes("urfaActive", 2);
  EXPECT_THAT(tap("urfaHead"), IsEmpty()) << "the counter is past the docked cycle";
  EXPECT_EQ(lastOf(tapTimes("urfaHead", 11)), "plonturfaUnitIndriverVoice11Sound");
  EXPECT_THAT(tap("urfaHead"), ElementsAre("plonturfaUnitIndriverVoice1Sound"));
}

TEST_F(Units, ThreePatsArmOneRainbowFinishThatOutlivesTheUnit) {
  // Transforms with the first tap on the handle and arms with the second, so one more pull gives
  // the finish.
  const auto arm = [this] {
    equip(kRainbow);
    insert(Side::kLeft, "teben");
    tapTimes(kHandle, 2);
  };
  arm();
  // Three of the six pats make these five entries, since the third brings stop, its voice and a
  // loop. The other three must add nothing.
  EXPECT_THAT(tapTimes("urfaHead", 6),
              ElementsAre("plonturfaUnitBuffFinish1Sound", "plonturfaUnitBuffFinish2Sound", "stop",
                          "plonturfaUnitBuffFinish3Sound", "plonturfaUnitBuffFinish3LoopSound x9999"));
  // Removed before the finish was played. The special finish must still be there after the unit
  // has been attached and armed again.
  tapAndListen(kUnitButton);
  arm();
  EXPECT_EQ(lastOf(pull()), "plonturfaUnitFinishTregroRainbowFeverSound");
  // One tap arms and one finishes. The special finish was used up by the pull before, so this is
  // the ordinary one.
  EXPECT_EQ(lastOf(tapTimes(kHandle, 2)), "plonturfaUnitFinishFeverSound");
}

TEST_F(Units, LineGoesStraightToAFinishWithOtherCards) {
  const Heard calls = {"stop", kChime, "tebenBomikuNameSound", "fisvlirkBomikuNameSound"};
  // The cards go in before the unit, which keeps them when it is attached. With neither of them
  // bomiku, a single pull gives the finish with no transformation first.
  insertPair("teben", "fisvlirk");
  EXPECT_EQ(lastOf(attach(kLine)), "bomikuUnitLinerOnLoopSound x9999");
  EXPECT_EQ(pull(), joined(calls, {"bomikuUnitIronTregrounFinishSound"}));
  // The finish has been played and nothing has armed another, so this pull is silent. Putting the
  // piece on or taking it off arms one again, as the pulls below show.
  EXPECT_THAT(pull(), IsEmpty());

  EXPECT_THAT(tapAndListen("displayXtroultdil"),
              ElementsAre("stop", "bomikuUnitTroultdilOnLinerSound", "bomikuUnitTroultdilOnLoopSound x9999"));
  EXPECT_EQ(pull(), joined(calls, {"bomikuUnitPlantinumTregrounFinishSound"}));

  EXPECT_THAT(tapAndListen("displayXtroultdil"), ElementsAre("stop", "bomikuUnitTroultdilOutSound"));
  EXPECT_EQ(pull(), joined(calls, {"bomikuUnitIronTregrounFinishSound"}));
  EXPECT_EQ(lastOf(pull()), "bomikuUnitFinishLoopSound x9999") << "losing the piece counts as transformed";
}

// The belt transforms with the unit's own card, and then the second card arms the finish by
// itself: the next pull plays it at once. The pull after that arms in the ordinary way.
TEST_F(Units, LineThatHasTransformedIsArmedByASecondCard) {
  attach(kLine);
  insert(Side::kLeft, "bomiku");
  pull();
  EXPECT_THAT(insert(Side::kRight, "teben"),
              ElementsAre("tregroPushCardSound", "tebenNameSound", "tebenBomikuNameSound",
                          "bomikuUnitLinerOnSound", "stop", "bomikuUnitLinerOnLoopSound x9999"));
  EXPECT_EQ(lastOf(pull()), "bomikuUnitIronTregrounFinishSound");
  EXPECT_EQ(lastOf(pull()), "bomikuUnitFinishLoopSound x9999");
}

TEST_F(Units, LineCountsThreeVoiceListsOnOneCounterAndLocksItsLidUnderThePiece) {
  attach(kLine);
  tap("areaLid");
  EXPECT_EQ(label("areaLid"), "active");
  tap("areaLid");
  EXPECT_EQ(label("areaLid"), "none");
  EXPECT_THAT(tapAndListen("displayXtroultdil"), ElementsAre("stop", "bomikuUnitTroultdilOnLinerSound"));
  tap("areaLid");
  EXPECT_EQ(label("areaLid"), "active");

  // All 17 taps go through the list used with the piece on. Taking the piece off changes the list,
  // and the next voice is number 1 of the new one.
  EXPECT_EQ(lastOf(tapTimes("activeButtonOver", 17)), "bomikuTroultdilVoice17Sound");
  tap("displayXtroultdil");
  EXPECT_THAT(tapTimes("activeButtonOver", 3),
              ElementsAre("bomikuVoice1Sound", "bomikuVoice2Sound", "bomikuVoice3Sound"));
  // Inserting a card does not disturb the count, which goes on from 3 to 4 in the same list.
  // Putting the piece back on then leads to a third list, again at voice 1.
  insert(Side::kLeft, "teben");
  EXPECT_THAT(tap("activeButtonOver"), ElementsAre("bomikuVoice4Sound")) << "it counts as transformed";
  tap("displayXtroultdil");
  EXPECT_THAT(tap("activeButtonOver"), ElementsAre("bomikuCardVoice1Sound"));
}

}  // namespace
}  // namespace beltsim
