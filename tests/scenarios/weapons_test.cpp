/*
 * Plays weapons by taps, holds and card picks, and compares the sounds heard and the labels of
 * clips with exact expectations. A Wielder begins with its weapon chosen; take() opens a card menu
 * through one of the weapon's controls and picks from it, and takeAndListen() adds the sounds that
 * follow. Steps within a test build on one another, because a player keeps its loaded card, its
 * charge and its count of earlier holds. Reordering steps, or sharing a player where a test makes
 * a new one, therefore changes the expected sounds.
 */
#include <map>

#include "runtime/hit_test.h"
#include "scenarios/player.h"

namespace beltsim {
namespace {

using testing::IsEmpty;

// Works as a toggle: with no weapon out a tap opens the chooser, and with one out a tap takes it
// off.
constexpr const char* kWeaponButton = "displayHenshinWeapon";
constexpr const char* kTrigger = "areaWeapon.activeButtonOver";
constexpr const char* kButton = "areaWeapon.activeButton";
constexpr const char* kSummon = "areaWeapon.summonCard";
constexpr const char* kWindow = "areaWeapon.ridecard";
constexpr const char* kDoors = "areaWeapon.gunOpen";
constexpr const char* kTurbine = "areaWeapon.tornado";
constexpr const char* kButton1 = "areaWeapon.buttonOver";
constexpr const char* kButton2 = "areaWeapon.button2";
// A finger lifted here must miss the tornado's button, or the test of a stray release would end
// the hold it means to keep.
constexpr Point kBareStage{300, 560};

// A player with a weapon on screen.
class Wielder : public Player {
 public:
  // The sounds of the choice are dropped here, so a test of a weapon's arrival has to use a plain
  // Player.
  explicit Wielder(std::string_view item) { choose(kWeaponButton, item); }

  // Asks for a card with that control and picks it; no time passes after the pick.
  Heard take(std::string_view control, std::string_view card) {
    tap(control);
    // Some controls open the menu at once, but the gun opens it only on the sixth frame of its
    // doors. Without this wait there would be no menu to pick from.
    if (label("areaMenuList") == "none") wait(1000);
    return pickFromMenu(card);
  }

  Heard takeAndListen(std::string_view control, std::string_view card) {
    // The pick needs a statement of its own: as two arguments of joined(), take() and listen()
    // could run in either order.
    const Heard atOnce = take(control, card);
    return joined(atOnce, listen());
  }
};

TEST(Gun, ScansAddUpToBiggerShotsUntilItFires) {
  Wielder player("menuItemTregroungun");
  // Keyed by the number of scans before the shot. Three and five share their sounds, which shows
  // that the growth stops at three.
  const std::map<int, std::pair<std::string, std::string>> byScans = {
      {1, {"tregrounGunLoop1Sound x9999", "tregrounGunBusterSound"}},
      {2, {"tregrounGunLoop2Sound x9999", "tregrounGunTwinBusterSound"}},
      {3, {"tregrounGunLoop3Sound x9999", "tregrounGunGoGoGoTregrougeBusterSound"}},
      {5, {"tregrounGunLoop3Sound x9999", "tregrounGunGoGoGoTregrougeBusterSound"}},
  };
  for (const auto& [scans, sounds] : byScans) {
    // Makes the scans before the last one. For 3 this loads fisvlirk twice, and the lindbrovle
    // below is the third scan, whose loop tells the count.
    for (int scan = 1; scan < scans; ++scan) player.take(kDoors, "fisvlirk");
    EXPECT_EQ(player.takeAndListen(kDoors, "lindbrovle"),
              (Heard{"stop", "tregrounGunScanMelodySound", "tregrounGunScanSound", "lindbrovleOnlyNameSound",
                     sounds.first}));
    EXPECT_EQ(player.tapAndListen(kTrigger), (Heard{"stop", sounds.second}));
    // The big shot used up the scans, so the next tap is a plain attack, and one without a "stop"
    // before it.
    EXPECT_EQ(player.tapAndListen(kTrigger), Heard{"tregrounGunAttackSound"});
    EXPECT_EQ(player.label("gunLed"), "none");
  }
  // The last round fired after five scans, yet one more scan gives the first loop again: a shot
  // sets the count back to zero. This card's name is spoken as two sounds.
  EXPECT_EQ(player.takeAndListen(kDoors, "fisvlirk"),
            (Heard{"stop", "tregrounGunScanMelodySound", "tregrounGunScanSound", "number10Sound",
                   "fisvlirkOnlyNameSound", "tregrounGunLoop1Sound x9999"}));
}

TEST(Gun, AsksForItsCardOnTheSixthFrameOfItsDoors) {
  Wielder player("menuItemTregroungun");
  player.tap(kDoors);
  // Steps one frame at a time, so a menu that opens early fails on the very frame where it does.
  while (player.replay().clip(kDoors).currentFrame() < 6) {
    ASSERT_EQ(player.label("areaMenuList"), "none");
    player.waitFrames(1);
  }
  EXPECT_EQ(player.label("areaMenuList"), "insect");
}

TEST(Gun, ChargesOnTheNinthFrameOfItsFirstHoldAndTheTenthOfLaterOnes) {
  Wielder player("menuItemTregroungun");
  // One gun serves the three rounds, since only its first hold is shorter. The third round shows
  // that the count stays at ten and does not grow further.
  for (const int frames : {9, 10, 10}) {
    player.takeAndListen(kDoors, "lindbrovle");
    EXPECT_THAT(player.press(kTrigger), IsEmpty());
    // Stops one frame short of the charge: 8 silent frames in the first round, 9 in the others.
    // The gauge already shows the charging by then, so the gauge alone does not prove a full
    // charge.
    EXPECT_THAT(player.waitFrames(frames - 1), IsEmpty());
    EXPECT_EQ(player.label("areaWeapon.gauge"), "charging");
    EXPECT_EQ(player.waitFrames(1), Heard{"tregrounGunLoopAttackSound x9999"});
    EXPECT_EQ(player.label("gunLed"), "active");
    // The charge sounds once; holding on does not start it again.
    EXPECT_THAT(player.waitFrames(40), IsEmpty());
    // Letting go fires the same shot as a tap after one scan, and spends the card. Hence the new
    // card in each round, and the unarmed gun after the loop.
    EXPECT_EQ(player.release(kTrigger), (Heard{"stop", "tregrounGunBusterSound"}));
  }
  player.press(kTrigger);
  EXPECT_THAT(player.waitFrames(40), IsEmpty()) << "an unarmed gun does not charge";
}

TEST(Gun, LightsUpForAQuickShotButNotForAHalfChargedOne) {
  // Both holds are far below the nine frames of a first charge. The boundary lies between two
  // frames and three, and each case needs a new gun so that its hold is the first.
  for (const auto& [frames, shown] : {std::pair{2, "active"}, {3, "none"}}) {
    Wielder player("menuItemTregroungun");
    player.takeAndListen(kDoors, "lindbrovle");
    player.press(kTrigger);
    player.waitFrames(frames);
    player.release(kTrigger);
    EXPECT_EQ(player.label("gunLed"), shown);
    EXPECT_EQ(player.label("cardPlay"), shown);
  }
}

TEST(Tornado, ACardArmsOneFinisherAndStaysUntilEjected) {
  Wielder player("menuItemTregroutornado");
  const std::map<std::string, std::string> finishers = {{kButton1, "tregrounTornadoTiltwamSetEndSound"},
                                                        {kButton2, "tregrounTornadoTiltwamHoldEndSound"}};
  // The map sorts by path, so areaWeapon.button2 goes first. Each round ends with an eject, which
  // leaves the window empty for the next.
  for (const auto& [button, finisher] : finishers) {
    EXPECT_EQ(player.takeAndListen(kTurbine, "lindbrovle"),
              (Heard{"tregrounTornadoTiltwamSetSound", "tregrounTornadoTiltwamSetLoopSound x9999"}));
    EXPECT_EQ(player.tap(button), (Heard{"stop", finisher}));
    // The finisher is spent whichever button played it: both buttons are back to their plain
    // sounds while the card still stands in the window.
    EXPECT_EQ(player.tap(kButton1), (Heard{"stop", "tregrounTornadoAttackSound"}));
    EXPECT_EQ(player.tap(kButton2), (Heard{"stop", "tregrounTornadoButton2Sound"}));
    EXPECT_EQ(player.shownIn(kWindow), "lindbrovle");
    // With a card in the window, a tap on the turbine ejects it instead of asking for another. A
    // take() here needs an empty window first.
    EXPECT_EQ(player.tap(kTurbine), (Heard{"stop", "tregroOutCardSound"}));
    EXPECT_EQ(player.shownIn(kWindow), "none");
  }
  player.take(kTurbine, "lindbrovle");
  player.tap(kTurbine);
  EXPECT_EQ(player.tap(kButton1), (Heard{"stop", "tregrounTornadoAttackSound"})) << "the eject disarms it";
}

TEST(Tornado, ChargesOnTheTenthFrameOfItsFirstHoldAndTheEleventhOfLaterOnes) {
  Wielder player("menuItemTregroutornado");
  // No card is loaded: unlike the gun, the tornado charges unarmed.
  player.press(kButton2);
  EXPECT_THAT(player.waitFrames(9), IsEmpty());
  EXPECT_EQ(player.waitFrames(1), (Heard{"stop", "tregrounTornadoButton2LoopSound x999"}));
  EXPECT_EQ(player.release(kButton2), (Heard{"stop", "tregrounTornadoButton2AttackEndLoopSound"}));

  player.press(kButton2);
  // Ten frames would have charged the first hold, but here they stay silent and the release gives
  // the plain sound.
  EXPECT_THAT(player.waitFrames(10), IsEmpty());
  EXPECT_EQ(player.release(kButton2), (Heard{"stop", "tregrounTornadoButton2Sound"}));

  player.takeAndListen(kTurbine, "lindbrovle");
  player.press(kButton2);
  EXPECT_THAT(player.waitFrames(10), IsEmpty());
  // The eleventh frame charges this third hold. The loaded card changes which sounds are heard,
  // not the count.
  EXPECT_EQ(player.waitFrames(1), (Heard{"stop", "tregrounTornadoTiltwamHoldSound x999"}));
  EXPECT_EQ(player.release(kButton2), (Heard{"stop", "tregrounTornadoTiltwamHoldEndSound"}));

  // No frame may pass between the release above and this loop, or the pattern shifts. Each
  // character is read before the step to the next frame.
  std::string flashes;  // from the turbine's frame 2
  for (int frame = 2; frame <= 31; ++frame, player.waitFrames(1)) {
    flashes += player.replay().clip(kTurbine).child("overHead").isVisible() ? '#' : '.';
  }
  // Thirty characters for frames 2 to 31: the light is on in frames 4 to 8, 14 to 18 and 24 to 28,
  // five frames out of every ten.
  EXPECT_EQ(flashes, "..#####.....#####.....#####...");
}

TEST(Tornado, OnlyAReleaseOverTheButtonEndsAHold) {
  Wielder player("menuItemTregroutornado");
  EXPECT_EQ(player.release(kButton2), (Heard{"stop", "tregrounTornadoButton2Sound"})) << "it needs no press";

  player.press(kButton2);
  player.waitFrames(4);
  // The finger leaves the screen away from the button, so the weapon goes on counting as if it
  // were still held.
  player.replay().release(kBareStage);
  EXPECT_THAT(player.waitFrames(3), IsEmpty());

  // Two more fingers neither restart the count nor double its pace.
  Stage& stage = player.replay().stage();
  const Point button = player.replay().pointOn(kButton2);
  stage.press(button, 1);
  stage.press(button, 2);
  EXPECT_THAT(player.waitFrames(3), IsEmpty());
  // 4 + 3 + 3 frames were silent and the eleventh sounds. That is the count of a later hold,
  // although this is the first press: the lone release above came before it.
  EXPECT_EQ(player.waitFrames(1), (Heard{"stop", "tregrounTornadoButton2LoopSound x999"}));
  EXPECT_THAT(player.waitFrames(60), IsEmpty());
  stage.release(button, 2);
  stage.release(button, 1);
  // The first finger up ends the charged hold. The second finds no hold and plays the plain sound,
  // as a release without a press does.
  EXPECT_EQ(player.listen(), (Heard{"stop", "tregrounTornadoButton2AttackEndLoopSound", "stop",
                                    "tregrounTornadoButton2Sound"}));
}

TEST(Sword, EachCardArmsOneFinisherNamedAfterIt) {
  Wielder player("menuItemExtregrounpaslouk");
  // Can be called again and again without an eject: the sword's card stays in the window, and its
  // control still opens the menu for the next one.
  const auto expectFinisher = [&](std::string_view card, const std::string& call, const std::string& slash) {
    EXPECT_EQ(player.takeAndListen(kSummon, card),
              (Heard{"stop", "tregroupaslouPushCardSound", "extregropasloukFinishLoopSound x9999"}));
    EXPECT_EQ(player.tapAndListen(kTrigger), (Heard{"stop", call, slash}));
    EXPECT_EQ(player.tap(kTrigger), (Heard{"stop", "extregropasloukAttackSound"}));
    EXPECT_EQ(player.shownIn(kWindow), card);
  };
  // Maps a card to the spelling in its sound. It cannot be had by capitalising the card's name:
  // fenehund is called "Fenehand".
  const std::map<std::string, std::string> ownCalls = {
      {"vloukrand", "Vloukrand"},   {"gorkloult", "Gorkloult"},   {"fenehund", "Fenehand"},
      {"peiyaisslo", "Peiyaisslo"}, {"tultmipesk", "Tultmipesk"}, {"toltsumsta", "Toltsumsta"},
      {"fisvlirk", "Fisvlirk"},     {"vlairmas", "Vlairmas"},     {"guskbelrek", "Guskbelrek"},
      {"bemtratrur", "Bemtratrur"}, {"skolal", "Skolal"},
  };
  for (const auto& [card, name] : ownCalls) {
    expectFinisher(card, "extregropaslouk" + name + "FinishNameSound", "extregropasloukXSlashSound");
  }
  // A card without a call of its own falls back on its plain name and on the other slash.
  expectFinisher("vloukrandDX", "vloukrandOnlyNameSound", "extregropasloukTiltwomSlashSound");
}

// Taking the unit off empties the card that the trigger would call: an armed trigger then calls nothing, but
// disarms all the same.
TEST(Sword, CallsTheCardLastHandedToAnyDeviceAndDisarmsWithoutOne) {
  Wielder player("menuItemExtregrounpaslouk");
  const auto status = [&] { return player.label("extregropasloukWP.status"); };
  // Puts the unit on and hands it a card. It expects no unit on the belt, since a tap on the same
  // button takes a worn unit off.
  const auto giveUnit = [&](std::string_view card) {
    player.choose("displayHenshinUnit", "menuItemTregrounpaslouk");
    player.takeAndListen("summonCardUnit", card);
  };
  player.takeAndListen(kSummon, "lindbrovle");
  giveUnit("fisvlirk");
  player.tapAndListen("displayHenshinUnit");
  EXPECT_EQ(status(), "unactive") << "nothing to call";
  // The lone "stop" is the armed trigger with no card to call. The plain attack after it shows
  // that the finish was spent all the same.
  EXPECT_EQ(player.tapAndListen(kTrigger), Heard{"stop"});
  EXPECT_EQ(player.tapAndListen(kTrigger), (Heard{"stop", "extregropasloukAttackSound"}));

  giveUnit("fisvlirk");
  EXPECT_EQ(player.tapAndListen(kTrigger), (Heard{"stop", "extregropasloukAttackSound"}))
      << "a card for the unit does not arm the sword";
  player.takeAndListen(kSummon, "lindbrovle");
  player.takeAndListen("summonCardUnit", "skolal");
  EXPECT_EQ(status(), "ready");
  // The sword was armed with lindbrovle, but skolal came later through the unit, so skolal gives
  // both the call and the slash.
  EXPECT_EQ(player.tapAndListen(kTrigger),
            (Heard{"stop", "extregropasloukSkolalFinishNameSound", "extregropasloukXSlashSound"}));
  EXPECT_EQ(status(), "unactive");
}

TEST(RiserWeapons, PlayTheFinisherOnceForEachCardAndThenTheirCycle) {
  struct Case {
    std::string item, prefix, card;
    Heard call, cycle;
  };
  const std::string first = "tiltwomriser";
  const std::string second = "tiltwomriserfroumrark";
  // A cycle that ends on a voice it has already played shows the wrap: five voices, "In", then the
  // first voice again. Two "In" in a row mean a cycle of one.
  const Case cases[] = {
      {"menuItemTiltwomriser",
       first,
       "troultdil1",
       {"troultdil1OnlyNameSound"},
       {"TroultdilVoice1", "TroultdilVoice2", "TroultdilVoice3", "TroultdilVoice4", "TroultdilVoice5", "In",
        "TroultdilVoice1"}},
      {"menuItemTiltwomriser", first, "troultdil1RB", {"troultdil1OnlyNameSound"}, {"In", "In"}},
      {"menuItemTiltwomriser", first, "fisvlirk", {"number10Sound", "fisvlirkOnlyNameSound"}, {"In"}},
      {"menuItemTiltwomriserfroumrark", second, "fisvlirk", {"fisvlirkOnlyNameFroumrarkSound"}, {"In"}},
      {"menuItemTiltwomriserfroumrark",
       second,
       "troultdil1",
       {"troultdil1OnlyNameFroumrarkSound"},
       {"In", "In"}},
      {"menuItemTiltwomriserfroumrark", second, "blank", {}, {"In"}},
  };
  for (const auto& [item, prefix, card, call, cycle] : cases) {
    SCOPED_TRACE(testing::Message() << prefix << " with " << card);
    Heard finisher{"stop", prefix + "StartFinishSound"};
    finisher.insert(finisher.end(), call.begin(), call.end());
    // The closing sound comes only after a spoken name. For "blank" the finisher is just "stop"
    // and the start sound; for troultdil1 on the first riser it is "stop", start, name, end.
    if (!call.empty()) finisher.push_back(prefix + "EndFinishSound");

    Wielder player(item);
    // The second round shows that the eject resets the riser: a plain attack comes first, and the
    // cycle starts from its beginning.
    for (int round = 0; round < 2; ++round) {
      EXPECT_EQ(player.tap(kButton), Heard{prefix + "AttackSound"});
      EXPECT_EQ(player.takeAndListen(kSummon, card),
                (Heard{prefix + "PushCardSound", prefix + "PushCardLoopSound x9999"}));
      EXPECT_EQ(player.shownIn(kWindow), card);
      EXPECT_EQ(player.tapAndListen(kButton), finisher);
      for (const std::string& voice : cycle) {
        EXPECT_EQ(player.tapAndListen(kButton), (Heard{"stop", std::string(prefix).append(voice) + "Sound"}));
      }
      EXPECT_EQ(player.tap(kSummon), (Heard{"stop", "tregroOutCardSound"}));
      EXPECT_EQ(player.shownIn(kWindow), "none");
    }
  }
}

TEST(Phone, GoesRoundTwelveVoicesAndAQuickPressSkipsOne) {
  Wielder player("menuItemRakplouzuk");
  // Thirteen taps for twelve voices, so the last one proves the return to the first. The seventh
  // has a differently formed name.
  for (const std::string step : {"1", "2", "3", "4", "5", "6", "7Loop", "8", "9", "10", "11", "12", "1"}) {
    EXPECT_EQ(player.tapAndListen(kButton),
              (Heard{"stop", "rakplouzukPressSound", "rakplouzukPress" + step + "Sound"}));
  }
  // The loop ended on voice 1. This tap moves on to voice 2, but the next tap comes before it is
  // heard, so the voice that sounds is the third.
  player.tap(kButton);
  EXPECT_EQ(player.tapAndListen(kButton), (Heard{"stop", "rakplouzukPressSound", "rakplouzukPress3Sound"}));
}

TEST(Weapons, ArriveWithTheirCallAndWithEveryControlInReachAtOnce) {
  struct Case {
    std::string item, entry;
    std::vector<std::string> controls;
  };
  const Case cases[] = {
      {"menuItemTregroungun", "tregrounGunSound", {kDoors, kTrigger}},
      {"menuItemTregroutornado", "tregrounTornadoSound", {kTurbine, kButton1, kButton2}},
      {"menuItemExtregrounpaslouk", "extregropasloukSound", {kSummon, kTrigger}},
      {"menuItemTiltwomriser", "tiltwomriserSound", {kSummon, kButton}},
      {"menuItemTiltwomriserfroumrark", "tiltwomriserfroumrarkSound", {kSummon, kButton}},
      {"menuItemRakplouzuk", "rakplouzukSound", {kButton}},
  };
  constexpr Rect kWeaponArea{220, 120, 1600, 300};
  Player player;
  for (const auto& [item, entry, controls] : cases) {
    player.tap(kWeaponButton);
    EXPECT_EQ(player.tap(item), (Heard{"stop", entry}));
    for (const std::string& control : controls) {
      // Measured right after the choice with no wait between, so a control that slid into place
      // later would fail.
      const Rect bounds = tapBounds(player.replay().clip(control));
      EXPECT_TRUE(player.canReach(control)) << item << ' ' << control;
      // A rectangle equals its intersection with the area only if it lies wholly inside it.
      EXPECT_EQ(bounds.intersected(kWeaponArea), bounds) << item << ' ' << control;
    }
    // Takes the weapon off, without a sound, so that the next round's tap opens the chooser again.
    EXPECT_THAT(player.tap(kWeaponButton), IsEmpty());
  }
}

TEST(Weapons, ACardForAWeaponCallsOffAnArmedFinishButLeavesTheBeltAsItIs) {
  Wielder player("menuItemTregroutornado");
  player.insertPair("troultdil1", "meifrogoul");
  player.pull();
  // The first pull transforms the belt, and this second one arms the finish that the card must
  // call off.
  player.pull();
  const auto belt = [&] {
    std::string labels;
    for (const char* clip :
         {"areaCardLeft", "areaCardRight", "activeLeftButton", "areaLedLeft", "areaLed", "areaLedRight"}) {
      labels += player.label(clip) + " ";
    }
    return labels;
  };
  const std::string armed = belt();
  // The "stop" is the sign that the card cut something off: the same card on a tornado without an
  // armed belt starts with no "stop".
  EXPECT_EQ(player.take(kTurbine, "lindbrovle"), (Heard{"stop", "tregrounTornadoTiltwamSetSound"}));
  EXPECT_EQ(belt(), armed);
  const Heard opening = player.pull();
  // Must end the test on failure, because the range below reads two entries.
  ASSERT_GE(opening.size(), 2U);
  EXPECT_EQ(Heard(opening.begin(), opening.begin() + 2), (Heard{"stop", "tregroDriverHenshinActiveSound"}))
      << "the next opening transforms again";
}

TEST(Weapons, AChainRunsOnAfterItsWeaponIsRemoved) {
  struct Case {
    std::string item, intake, button;  // without a button, the chain is the intake's
    Heard rest;
  };
  // The last column holds only what is still to come at the removal. A scan of the gun has five
  // entries; three are heard at once, and the name and the loop remain. The gun's shot is a single
  // sound, so nothing remains.
  const Case cases[] = {
      {"menuItemTregroungun", kDoors, "", {"lindbrovleOnlyNameSound", "tregrounGunLoop1Sound x9999"}},
      {"menuItemTregroungun", kDoors, kTrigger, {}},
      {"menuItemTregroutornado", kTurbine, "", {"tregrounTornadoTiltwamSetLoopSound x9999"}},
      {"menuItemExtregrounpaslouk", kSummon, kTrigger, {"extregropasloukTiltwomSlashSound"}},
      {"menuItemTiltwomriser", kSummon, kButton, {"lindbrovleOnlyNameSound", "tiltwomriserEndFinishSound"}},
      {"menuItemRakplouzuk", "", kButton, {"rakplouzukPress1Sound"}},
  };
  for (const auto& [item, intake, button, rest] : cases) {
    Wielder player(item);
    if (!intake.empty()) player.take(intake, "lindbrovle");
    if (!button.empty()) player.tap(button);
    EXPECT_EQ(player.tapAndListen(kWeaponButton), rest) << item;
  }
}

// Either way of losing the weapon, made with a second finger.
void loseWeapon(Player& player, bool bySwitchingBelts) {
  // Uses finger 1, so the finger that holds a weapon's button stays down throughout.
  const auto tap = [&](std::string_view path) {
    const Point point = player.replay().pointOn(path);
    player.replay().stage().press(point, 1);
    player.replay().stage().release(point, 1);
  };
  if (!bySwitchingBelts) return tap(kWeaponButton);
  tap("beltButton");
  tap("menuItemBimjix");
}

TEST(Weapons, AHoldAndTheOpeningDoorsEndWithTheirWeapon) {
  for (const bool bySwitchingBelts : {false, true}) {
    Wielder gunner("menuItemTregroungun");
    gunner.take(kDoors, "lindbrovle");  // its chain keeps the removed gun in memory
    gunner.tap(kDoors);
    gunner.press(kTrigger);
    // Two frames are too few for the doors to ask for a card or for the hold to charge, so both
    // are still pending when the weapon goes.
    gunner.waitFrames(2);
    loseWeapon(gunner, bySwitchingBelts);
    EXPECT_THAT(gunner.listen(), testing::Not(testing::Contains("tregrounGunLoopAttackSound x9999")));
    EXPECT_EQ(gunner.label("areaMenuList"), "none");

    Wielder player("menuItemTregroutornado");
    // Looked up while the button exists; the release below needs the place after the weapon is
    // gone.
    const Point button = player.replay().pointOn(kButton2);
    player.press(kButton2);
    player.waitFrames(5);
    loseWeapon(player, bySwitchingBelts);
    // Drops what was heard up to the loss, so that the checks below see only later sounds.
    player.takeHeard();
    // Twenty frames on top of the five already held pass the tenth, on which a living tornado
    // would charge.
    EXPECT_THAT(player.waitFrames(20), testing::Each(testing::Not(testing::HasSubstr("Tornado"))));
    player.replay().release(button);
    EXPECT_THAT(player.listen(), testing::Each(testing::Not(testing::HasSubstr("Tornado"))));
  }
}

}  // namespace
}  // namespace beltsim
