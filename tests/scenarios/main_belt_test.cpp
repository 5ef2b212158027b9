/*
 * Drives the main belt by taps, pulls and waits, and checks the sounds heard, in order, together
 * with the labels and pictures that the stage then shows. A card is chosen, flipped and pushed in;
 * after that the handles open the belt for a transformation, close it to arm it and open it again
 * for a finish. The fixture's helpers stop at chosen points of that road, so that a test can act
 * in the middle of a voice, and they fold several labels into one string for a single comparison.
 */
#include <functional>

#include "scenarios/looks.h"
#include "scenarios/player.h"

namespace beltsim {
namespace {

using testing::Contains;
using testing::ElementsAre;
using testing::IsEmpty;

constexpr Side kLeft = Side::kLeft;
constexpr Side kRight = Side::kRight;

// These lists are compared whole and in order, with the leading "stop" that silences what was
// playing before.
const Heard kArming = {"stop", "tregroDriverActiveSound", "tregroDriverFinishLoopSound x9999"};
const Heard kPlainTransformation = {"stop", "tregroDriverHenshinActiveSound", "tregroHenshinOtherSound"};
const Heard kPlainFinish = {"stop", "tregroDriverActiveSound", "tregroDriverFinishSound"};
const Heard kFirstPairTransformation = {"stop", "tregroDriverHenshinActiveSound",
                                        "troultdil1MeifrogoulHenshinSound", "tregroEndHenshinSound"};

Heard namedFinish(const char* name) {
  // A pair with a finish of its own differs from kPlainFinish by one voice between the two common
  // sounds.
  return {"stop", "tregroDriverActiveSound", name, "tregroDriverFinishSound"};
}

class MainBelt : public testing::Test, protected Player {
 protected:
  // Flips a chosen card and pushes it in, without waiting for its voice.
  Heard pushIn(Side side) {
    const char* overlay = bySide(side, "activeLeftOver", "activeRightOver");
    tap(overlay);
    // The first tap turns the card to its back; the sounds returned are those of the second, which
    // pushes it in.
    return tap(overlay);
  }

  // Lets time pass until the sound starts.
  void waitFor(const std::string& key) {
    constexpr int kPatience = 600;
    for (int frame = 0; frame < kPatience; ++frame) {
      // Going on by single frames returns control on the very frame in which the sound starts, so
      // the caller can cut in on it. After 600 frames the failure is recorded, but the test runs
      // on.
      if (testing::Value(waitFrames(1), Contains(key))) return;
    }
    ADD_FAILURE() << key << " never played";
  }

  // The names of the lights that a colour clip shows.
  std::string lit(std::string_view path) {
    // Names are joined without a separator, so two lights lit at once, say orange and violet, read
    // "orangeviolet" and fail the comparison. With no light on, the result is empty.
    std::string names;
    for (const auto& light : replay().clip(path).children()) {
      if (light->isVisible()) names += light->name();
    }
    return names;
  }

  // Whether a visible clip answers to the path.
  bool shows(std::string_view path) {
    try {
      replay().clip(path);
      return true;
    } catch (const std::runtime_error&) {
      // A path without a visible clip makes replay().clip throw, which here is simply the answer
      // no.
      return false;
    }
  }

  std::string ringColours() { return lit("areaLed.ring.left") + " " + lit("areaLed.ring.right"); }
  // The order is left, middle, right: "active none ready" would mean that the left card is still
  // being announced and the right one is done.
  std::string leds() { return label("areaLedLeft") + " " + label("areaLed") + " " + label("areaLedRight"); }
  // "ready" is a card chosen but not pushed in, "indriver" one that is in while the belt is
  // closed, and "active" one that is in while the belt is open.
  std::string holders() { return label("areaCardLeft") + " " + label("areaCardRight"); }
};

struct Pair {
  const char* name;
  const char* left;
  const char* right;
  Heard transformation;
  Heard finish;
  // Rows that leave this out are best matches, which light the middle display; the plain rows must
  // set it to false.
  bool isBestMatch = true;
};

class MainBeltPair : public MainBelt, public testing::WithParamInterface<Pair> {};

TEST_P(MainBeltPair, TransformsOnceAndThenFinishesAtEveryOpening) {
  const Pair& pair = GetParam();
  insertPair(pair.left, pair.right);
  EXPECT_EQ(pull(), pair.transformation);
  EXPECT_EQ(label("areaLed"), pair.isBestMatch ? "activeComplete" : "none");
  // The tap closes and arms the belt, and the pull opens it for the finish. The second round shows
  // that a finish leads to another finish and not back to a transformation.
  for (int round = 0; round < 2; ++round) {
    EXPECT_EQ(tapAndListen("activeRightHiddenButton"), kArming);
    EXPECT_EQ(pull(), pair.finish);
    EXPECT_EQ(label("areaLed"), pair.isBestMatch ? "finish" : "none");
  }
}

// MarkedAndSwapped expects the very sounds of BestMatch, so neither the marks on the names nor the
// choice of slot may change the voices.
const Pair kPairs[] = {
    {"Plain", "lindbrovle", "jomkresex", kPlainTransformation, kPlainFinish, false},
    {"LeftCardAlone", "troultdil1", "", kPlainTransformation, kPlainFinish, false},
    {"RightCardAlone", "", "meifrogoul", kPlainTransformation, kPlainFinish, false},
    {"BestMatch", "troultdil1", "meifrogoul", kFirstPairTransformation,
     namedFinish("troultdil1MeifrogoalFinishSound")},
    {"MarkedAndSwapped", "meifrogoulDB", "troultdil1RB", kFirstPairTransformation,
     namedFinish("troultdil1MeifrogoalFinishSound")},
    {"Cosmic",
     "jepoumend",
     "turvlezour",
     {"stop", "tregrounriverGagalapenberkSound", "pofrelaixHenshinSound",
      "tregrounriverGagalapenberkEndSound"},
     namedFinish("pofrelaixFinishSound")},
    {"NumberTen",
     "fisvlirk",
     "blank",
     {"stop", "tregroDriverHenshin10ActiveSound", "fisvlirkBlankHenshinSound", "tregro10EndHenshinSound"},
     namedFinish("number10FinishSound")},
    {"Twins",
     "troultdil1",
     "troultdil1on1",
     {"stop", "tregroDriverHenshinActiveSound", "troultdiltroultdilHenshinSound",
      "troultdiltroultdilHenshinEndSound"},
     namedFinish("specialKorweirFinishSound")},
};

// The row's name becomes part of the test's name, so it must be unique and made of letters, digits
// or underscores.
INSTANTIATE_TEST_SUITE_P(, MainBeltPair, testing::ValuesIn(kPairs),
                         [](const auto& row) { return row.param.name; });

TEST_F(MainBelt, ACardIsShownFlippedAndPushedIn) {
  pick(kLeft, "troultdil1");
  EXPECT_EQ(shownIn("areaCardLeft.ridecard"), "troultdil1");
  EXPECT_EQ(shownIn("areaTiltwomLeft"), "logo_troultdil1");
  EXPECT_THAT(tap("areaCardLeft.ridecard"), IsEmpty());
  EXPECT_EQ(shownIn("areaCardLeft.cardBackside"), "backside_steamtroultdil");
  EXPECT_THAT(tap("areaCardLeft.cardBackside"), ElementsAre("tregroPushCardSound"));
  EXPECT_EQ(shownIn("areaCardLeft.ridecard"), "troultdil1");
  // The light is active from the push on, and turns ready once the name has been spoken and the
  // loop has started.
  EXPECT_EQ(leds(), "active none none");
  EXPECT_THAT(listen(), ElementsAre("troultdil1NameSound", "stop", "tregroLeftLoopSound x9999"));
  EXPECT_EQ(leds(), "ready none none");

  pick(kRight, "meifrogoul");
  EXPECT_THAT(pushIn(kRight), ElementsAre("tregroPushCardSound"));
  EXPECT_EQ(leds(), "active none active");
  EXPECT_THAT(listen(), ElementsAre("meifrogoulNameSound", "stop", "tregroRightLoopSound x9999"));
  EXPECT_EQ(leds(), "ready none ready");
}

TEST_F(MainBelt, LightsAndHintsFollowTheRoadToAFinish) {
  EXPECT_EQ(leds(), "none openDriver none");
  EXPECT_EQ(label("pullHint"), "none");
  insertPair("troultdil1", "meifrogoul");
  EXPECT_EQ(label("pullHint"), "active");

  tap("activeLeftHiddenButton");
  EXPECT_EQ(leds(), "none activeComplete none");
  EXPECT_EQ(holders(), "active active");
  // Stopping as the voice starts leaves the transformation unfinished, so that the next tap cuts
  // it off.
  waitFor("troultdil1MeifrogoulHenshinSound");
  EXPECT_EQ(label("areaLed"), "active");
  EXPECT_EQ(label("activeRightButton"), "active");
  EXPECT_EQ(label("pullHint"), "none") << "no hint invites the player to cut the voices off";

  EXPECT_THAT(tap("activeLeftHiddenButton"), ElementsAre("stop", "tregroDriverActiveSound"));
  EXPECT_EQ(label("areaLed"), "finishReady");
  EXPECT_EQ(holders(), "indriver indriver");
  EXPECT_THAT(listen(), ElementsAre("tregroDriverFinishLoopSound x9999")) << "the transformation is cut off";
  EXPECT_EQ(label("areaLed"), "finishLoop2");

  // This opens the armed belt, so the holders go back from "indriver" to "active".
  tap("activeLeftHiddenButton");
  EXPECT_EQ(label("areaLed"), "none") << "until the chime has ended";
  EXPECT_EQ(holders(), "active active");
}

// The hints follow the state on the next frame.
TEST_F(MainBelt, ThePullHintSaysWhatThePullDoes) {
  insertPair("troultdil1", "meifrogoul");
  waitFrames(1);
  EXPECT_EQ(label("pullHint.words"), "transform");
  pull();
  // pull() has let the voices end, but the hint still needs this frame to catch up.
  waitFrames(1);
  EXPECT_EQ(label("pullHint"), "close");
  pull();
  waitFrames(1);
  EXPECT_EQ(label("pullHint"), "active");
  EXPECT_EQ(label("pullHint.words"), "finish") << "the armed belt finishes on the next pull";
}

// Where a unit or a lone card makes another pair of flags decide, or makes the pull be heard otherwise, the
// words follow what the pull then does.
TEST(PullHint, SaysWhatThePullDoesWhicheverFlagsDecide) {
  // The first pull opens the belt and transforms, the second closes and arms it.
  const auto armWithOneCard = [](Player& belt) {
    belt.insert(kLeft, "troultdil1");
    belt.pull();
    belt.pull();
  };
  const auto inLineUnit = [](Player& belt) {
    belt.choose("displayHenshinUnit", "menuItemBomiku");
    belt.insertPair("troultdil1", "meifrogoul");
  };
  // reach brings a fresh belt into the state, words is what the hint must then say, and start is
  // all that the next pull must sound.
  struct Case {
    const char* state;
    std::function<void(Player&)> reach;
    const char* words;
    Heard start;
  };
  const Case cases[] = {
      {"a card scanned into the gun once one card had armed the belt",
       [&](Player& belt) {
         armWithOneCard(belt);
         belt.choose("displayHenshinWeapon", "menuItemTregroungun");
         // The gun opens the card menu at the end of an animation, so time has to pass before the
         // pick, and once more for the scan itself.
         belt.tap("gunOpen");
         belt.listen();
         belt.pickFromMenu("meifrogoul");
         belt.listen();
       },
       "finish", kPlainFinish},
      {"one of two cards taken out after the transformation",
       [](Player& belt) {
         belt.insertPair("troultdil1", "meifrogoul");
         belt.pull();
         belt.tap("selectCardRight.removeButton");
       },
       "open",
       {}},
      {"one of two cards taken out once armed",
       [](Player& belt) {
         belt.insertPair("troultdil1", "meifrogoul");
         belt.pull();
         belt.pull();
         belt.tap("selectCardRight.removeButton");
       },
       "finish", kPlainFinish},
      {"the line unit with two cards of other units",
       inLineUnit,
       "finish",
       {"stop", "tregroDriverActiveSound", "troultdil1BomikuNameSound", "meifrogoulBomikuNameSound",
        "bomikuUnitIronTregrounFinishSound"}},
      {"the line unit once its piece is off",
       [&](Player& belt) {
         // Words and sounds are the same as in the row before, so taking the piece off must change
         // neither.
         inLineUnit(belt);
         belt.tapAndListen("displayXtroultdil");
         belt.tapAndListen("displayXtroultdil");
       },
       "finish",
       {"stop", "tregroDriverActiveSound", "troultdil1BomikuNameSound", "meifrogoulBomikuNameSound",
        "bomikuUnitIronTregrounFinishSound"}},
      {"the sword unit, armed without a card of its own",
       [](Player& belt) {
         belt.choose("displayHenshinUnit", "menuItemTregrounpaslouk");
         belt.pull();
         belt.pull();
       },
       "swordCard",
       {"stop", "tregroDriverActiveSound"}},
  };
  for (const Case& each : cases) {
    SCOPED_TRACE(each.state);
    // A belt of its own for every case keeps cards, units and arming from leaking into the next
    // one.
    Player belt;
    each.reach(belt);
    belt.waitFrames(1);
    EXPECT_EQ(belt.label("pullHint"), "active");
    EXPECT_EQ(belt.label("pullHint.words"), each.words);
    EXPECT_EQ(belt.pull(), each.start);
  }
}

TEST_F(MainBelt, ACardTurnsOverAndSinksOnlyWhenItIsPushed) {
  pick(kLeft, "troultdil1");
  tap("activeLeftOver");
  EXPECT_EQ(shownIn("areaCardLeft.turningFace"), "troultdil1") << "the face turns away as the back turns up";
  tap("activeLeftOver");
  EXPECT_TRUE(shows("areaCardLeft.sinkingBack"));

  pick(kRight, "meifrogoul");
  pushIn(kRight);
  wait(3000);
  // One pull opens the belt and the next closes it. Closing brings the holders back to "indriver",
  // the label that a push also leads to, and the sinking motion must not start over because of it.
  pull();
  pull();
  EXPECT_EQ(holders(), "indriver indriver");
  for (const char* holder : {"areaCardLeft.sinkingBack", "areaCardRight.sinkingBack"}) {
    EXPECT_FALSE(shows(holder)) << holder << ": closing the belt pushes nothing in";
  }
}

// The back dives behind the slot's lower lip: at its deepest, more than half of it is hidden, and the face
// has not come back yet. Only what lies in front of the back can hide it; fading or darkening does not count.
TEST_F(MainBelt, APushedCardDivesIntoItsSlotBeforeItsFaceComesBack) {
  pick(kLeft, "troultdil1");
  tap("activeLeftOver");
  // The card needs these frames to turn over before the second tap pushes it in.
  waitFrames(15);
  tap("activeLeftOver");
  Looks looks(replay().stage());
  Clip& back = replay().clip("areaCardLeft.sinkingBack");
  Clip& face = replay().clip("areaCardLeft.ridecard");
  // Both start at 1, fully visible, so the limits below fail if the back is never seen to sink.
  double deepest = 1;
  double faceThen = 1;
  for (int frame = 0; frame < 30; ++frame) {
    waitFrames(1);
    const std::optional<double> shown = looks.visibleShare(back);
    // No share means that the back draws nothing any more: the motion is over.
    if (!shown) break;
    // The face is judged on the frame where the back is deepest: with shares of 0.9, 0.4 and 0.6,
    // on the second. A face that draws nothing counts as hidden.
    if (*shown < deepest) {
      deepest = *shown;
      faceThen = looks.visibleShare(face).value_or(0);
    }
  }
  EXPECT_LT(deepest, 0.5) << "the back only nudges into the slot";
  EXPECT_LT(faceThen, 0.05) << "the face is back before the card is in";
}

TEST_F(MainBelt, TheIdleLoopWaitsForBothVoices) {
  pick(kLeft, "troultdil1");
  pick(kRight, "meifrogoul");
  pushIn(kLeft);
  waitFor("troultdil1NameSound");
  pushIn(kRight);
  // The right card goes in while the left name is being spoken. One loop follows the last voice,
  // and the left slot's loop is not heard at all.
  EXPECT_THAT(listen(), ElementsAre("meifrogoulNameSound", "stop", "tregroRightLoopSound x9999"));
}

TEST_F(MainBelt, AVoiceThatWasCutOffHoldsBackTheIdleLoopUntilItsSlotGetsANewCard) {
  pick(kLeft, "troultdil1");
  pushIn(kLeft);
  waitFor("troultdil1NameSound");
  // The pull cuts the left name short, so that slot never counts as announced.
  pull();
  // Had both names been spoken to the end, "stop" and a loop would follow here, and the lights
  // would be ready.
  EXPECT_THAT(insert(kRight, "meifrogoul"), ElementsAre("tregroPushCardSound", "meifrogoulNameSound"));
  EXPECT_EQ(leds(), "active none active");

  tapAndListen("selectCardLeft.removeButton");
  EXPECT_THAT(insert(kLeft, "lindbrovle"), Contains("tregroRightLoopSound x9999"));
}

TEST_F(MainBelt, TheOverlayCountsOnlyItsOwnTaps) {
  pick(kLeft, "troultdil1");
  tap("areaCardLeft.ridecard");
  // The card was flipped by a tap on itself, so this is the overlay's first tap and does nothing;
  // its second one pushes the card in.
  EXPECT_THAT(tap("activeLeftOver"), IsEmpty());
  EXPECT_EQ(label("areaCardLeft"), "backside");
  EXPECT_THAT(tap("activeLeftOver"), ElementsAre("tregroPushCardSound"));
  EXPECT_FALSE(canReach("activeLeftOver"));

  pick(kRight, "meifrogoul");
  tap("activeRightOver");
  tap("areaCardRight.cardBackside");
  // Here the overlay flipped the card and a tap on the back pushed it in, so the overlay's second
  // tap comes too late.
  EXPECT_THAT(tap("activeRightOver"), IsEmpty()) << "it stays, but the card is in";
  EXPECT_EQ(holders(), "indriver indriver");

  tap("selectCardRight.removeButton");
  pick(kRight, "jomkresex");
  tap("activeRightOver");
  EXPECT_EQ(label("areaCardRight"), "backside") << "a new card starts the count again";
}

TEST_F(MainBelt, TwoWaitingCardsLockTheHandles) {
  pick(kLeft, "troultdil1");
  pick(kRight, "meifrogoul");
  EXPECT_THAT(pull(), IsEmpty());
  // "none" is the handle at rest: with a chosen card waiting in each slot the pull does not even
  // move it.
  EXPECT_EQ(label("activeLeftButton"), "none");
  EXPECT_EQ(holders(), "ready ready");
}

TEST_F(MainBelt, OpeningDiscardsAWaitingCardAndTransformsWithTheOther) {
  insert(kLeft, "troultdil1");
  pick(kRight, "meifrogoul");
  // One card is in, so the belt opens, and the waiting one loses its place in the holder, on the
  // slot button and in the logo. The voices are those of a single card.
  EXPECT_EQ(pull(), kPlainTransformation);
  EXPECT_EQ(holders(), "active none");
  EXPECT_EQ(label("selectCardRight"), "none");
  EXPECT_EQ(shownIn("areaTiltwomRight"), "logo_none");
}

TEST_F(MainBelt, WithNoCardPushedInTheHandlesOnlyMove) {
  pick(kLeft, "troultdil1");
  EXPECT_THAT(pull(), ElementsAre("stop"));
  // The card that was only chosen is dropped by the opening.
  EXPECT_EQ(holders(), "none none");
  EXPECT_EQ(leds(), "none none none");
  EXPECT_EQ(label("activeLeftButton"), "active");
  EXPECT_THAT(pull(), IsEmpty());
  EXPECT_EQ(label("activeLeftButton"), "none");
}

TEST_F(MainBelt, ACardPickedWhileArmedSilencesTheBeltAndLeadsToANewTransformation) {
  insert(kLeft, "troultdil1");
  pull();
  pull();
  // The belt was armed by the second pull. Choosing another card ends that, so the next opening
  // transforms the new pair instead of finishing.
  EXPECT_THAT(pick(kRight, "meifrogoul"), Contains("stop"));
  EXPECT_EQ(leds(), "none none none");
  pushIn(kRight);
  listen();
  EXPECT_EQ(pull(), kFirstPairTransformation);
}

TEST_F(MainBelt, TheCardThatStaysBehindIsStillTransformed) {
  insertPair("troultdil1", "meifrogoul");
  pull();
  EXPECT_THAT(tapAndListen("selectCardRight.removeButton"), ElementsAre("stop", "tregroOutCardSound"));
  // Taking a card out has closed the belt, as "indriver" shows. The next pull therefore only opens
  // it, silently; the one after arms it and the third finishes, with no second transformation.
  EXPECT_EQ(holders(), "indriver none");
  EXPECT_THAT(pull(), IsEmpty());
  EXPECT_EQ(pull(), kArming);
  EXPECT_EQ(pull(), kPlainFinish);
}

TEST_F(MainBelt, LedsTakeTheColoursOfTheCards) {
  // Both colour strings read left, then right: standard while the cards wait and the belt
  // transforms, finish once it is armed. The rows with troultdil1 show that a partner, or a mark
  // on the name, can change the finish colours while the standard ones stay.
  const struct {
    const char* left;
    const char* right;
    const char* standard;
    const char* finish;
  } rows[] = {
      {"troultdil1", "jomkresex", "orange violet", "green yellow"},
      {"troultdil1", "meifrogoul", "orange violet", "blue darkblue"},
      {"troultdil1DB", "meifrogoul", "orange violet", "green yellow"},
      {"kograltbol", "pambrouk", "red white", "orange blue"},
      {"drevloskei", "slarhesum", "blue green", "red white"},
      {"teben", "gaswasjork", "pink yellow", "yellow pink"},
      {"rofarjer", "jepoumend", "darkblue darkgreen", "darkgreen darkblue"},
  };
  for (const auto& row : rows) {
    SCOPED_TRACE(row.left);
    insertPair(row.left, row.right);
    EXPECT_EQ(lit("areaLedLeft.colour") + " " + lit("areaLedRight.colour"), row.standard);
    tap("activeLeftHiddenButton");
    EXPECT_EQ(ringColours(), row.standard);
    pull();
    EXPECT_EQ(ringColours(), row.finish);
    // Emptying both slots lets the same belt serve the next row.
    tap("selectCardLeft.removeButton");
    tap("selectCardRight.removeButton");
  }

  insert(kRight, "meifrogoul");
  tap("activeLeftHiddenButton");
  // The leading space is the separator of ringColours() after an empty left half.
  EXPECT_EQ(ringColours(), " violet") << "an empty slot's half stays dark";
}

TEST_F(MainBelt, ThePartnerButtonFillsTheEmptySlotWithTheBestMatch) {
  // Without a card there is nothing to match, so the tap is ignored.
  tap("matchCard");
  EXPECT_EQ(holders(), "none none");

  insert(kRight, "troultdil1RB");
  tap("matchCard");
  // The partner bears the same mark as the card that is in, RB for RB. It is only chosen, and
  // still has to be pushed in.
  EXPECT_EQ(shownIn("areaCardLeft.ridecard"), "meifrogoulRB");
  EXPECT_EQ(label("selectCardLeft"), "remove");
  pushIn(kLeft);
  listen();

  // With both slots full the button changes nothing.
  tap("matchCard");
  EXPECT_EQ(holders(), "indriver indriver");
  EXPECT_EQ(pull(), kFirstPairTransformation);
}

TEST_F(MainBelt, TheMenuReopensOnThePageOfTheLastPick) {
  const struct {
    const char* card;
    const char* page;
  } rows[] = {{"jomkresex", "vehicle"}, {"leshokaiDB", "animalDB"}, {"benbax", "vostrel2"}};
  for (const auto& row : rows) {
    pick(kLeft, row.card);
    tap("selectCardLeft.removeButton");
    // The page is remembered for both slots together: the pick was made on the left, and the menu
    // is opened from the right.
    tap("selectCardRight.activeButton");
    EXPECT_EQ(label("areaMenuList"), row.page);
    tap("okButton");
  }
}

TEST_F(MainBelt, AnEmptyHolderDoesNotPointToALockedButton) {
  // The clip is fetched while the hint is visible and then kept, because a hidden clip cannot be
  // looked up by its path.
  const Clip& hint = replay().clip("areaCardLeft.pickHint");
  // This unit locks the slot buttons; tapping its own button below takes it off again.
  choose("displayHenshinUnit", "menuItemPlonturfa");
  EXPECT_FALSE(hint.isVisible());
  tapAndListen("displayHenshinUnit");
  EXPECT_TRUE(hint.isVisible());
}

TEST_F(MainBelt, TheMarkOnTheBuckleFollowsTheLook) {
  EXPECT_EQ(label("beltArea.mark"), "plain");
  choose("beltButton", "menuItemTregroundaybreak");
  EXPECT_EQ(label("beltArea.mark"), "daybreak");
  choose("beltButton", "menuItemTregroun");
  EXPECT_EQ(label("beltArea.mark"), "plain");
}

TEST_F(MainBelt, TheLightRunsOutWhenTheVoiceIsCutOff) {
  insertPair("troultdil1", "meifrogoul");
  tap("activeLeftHiddenButton");
  waitFor("troultdil1MeifrogoulHenshinSound");
  // Stopping the sound directly goes past the belt, so the light has to end without any tap or
  // pull to tell it.
  replay().stage().sound().stopAll();
  EXPECT_TRUE(comesToRest());
}

TEST_F(MainBelt, ASilentBeltStandsStill) {
  EXPECT_TRUE(comesToRest());
  pick(kLeft, "troultdil1");
  pick(kRight, "meifrogoul");
  tap("areaCardRight.ridecard");
  EXPECT_TRUE(comesToRest());
  pushIn(kLeft);
  // The right card is already on its back, yet two taps are right: the overlay's first one only
  // counts.
  pushIn(kRight);
  pull();
  EXPECT_TRUE(comesToRest());
  // The first of these pulls closes and arms the belt, the second opens it for the finish.
  pull();
  pull();
  EXPECT_TRUE(comesToRest());
}

}  // namespace
}  // namespace beltsim
