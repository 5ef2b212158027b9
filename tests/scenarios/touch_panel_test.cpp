/*
 * Drives one belt with eleven emblem buttons, an OK button and a zoom, and checks its sounds,
 * labels, transforms and which controls can be reached. The emblems have to be touched in the
 * order of one table before OK transforms the belt; after that, an emblem followed by OK plays its
 * own final. The fixture attaches the belt anew for each test, so a test starts with no touches
 * and no zoom. Some steps tap without listening, because the state in the middle of a sound is
 * what they check.
 */
#include <algorithm>
#include <span>

#include "replay/reach.h"
#include "runtime/clip_path.h"
#include "runtime/hit_test.h"
#include "scenarios/past_hero_player.h"

namespace beltsim {
namespace {

using testing::Contains;
using testing::ElementsAre;
using testing::Not;

// One emblem. The two voices are stems that key() completes; the final label is what ledAnimation
// shows while that emblem's final plays.
struct Hero {
  const char* button;
  const char* touchVoice;
  const char* finalLabel;
  const char* finalVoice;
};

// The rows stand in the order in which the belt wants its emblems touched, so sorting them would
// break the tests. Voices cannot be derived from button names: gourkslenButton says Uzu, and the
// last final is Stallotas.
constexpr Hero kHeroes[] = {
    {"krekfreirButton", "Krekfreir", "krekfreirFinal", "KrekfreirExtreme"},
    {"gourkslenButton", "Uzu", "uzuFinal", "UzuJisknafir"},
    {"yaiserButton", "Yaiser", "yaiserFinal", "YaiserCosmic"},
    {"bomfeikButton", "Bomfeik", "bomfeikFinal", "BomfeikInfinity"},
    {"weskstilButton", "Weskstil", "weskstilFinal", "WeskstilStoplo"},
    {"sendmaButton", "Sendma", "sendmaFinal", "SendmaStefommosk"},
    {"paikfrandButton", "Paikfrand", "paikfrandFinal", "PaikfrandRairdrax"},
    {"plimgramButton", "Plimgram", "plimgramFinal", "PlimgramDokmem"},
    {"poulkouButton", "Poulkou", "poulkouFinal", "PoulkouGenius"},
    {"nailoukButton", "Nailouk", "nailoukFinal", "NailoukGrand"},
    {"bresvejundButton", "Bresvejund", "bresvejundFinal", "Stallotas"},
};

constexpr std::string_view kHandles[] = {"activeLeftButton", "activeRightButton"};
constexpr const char* kLoop = "wusral21LoopSound x9999";
const Heard kTransformed = {"stop", "wusral21HenshinSound"};
const Heard kRefused = {"stop", "wusral21TouchSound"};

// For example, Krekfreir becomes wusral21KrekfreirSound.
std::string key(const char* stem) { return std::string("wusral21") + stem + "Sound"; }

class TouchPanel : public testing::Test, protected PastHeroPlayer {
 protected:
  TouchPanel() { EXPECT_THAT(attach("menuItemWusral21"), ElementsAre("stop", "wusral21Sound")); }

  // Taps the emblems from the given row to the last. With 1 it leaves out the first emblem, which
  // makes an incomplete order of ten touches.
  void touchFrom(std::size_t first) {
    for (const Hero& hero : std::span(kHeroes).subspan(first)) {
      EXPECT_THAT(tap(hero.button), ElementsAre(key(hero.touchVoice)));
    }
  }
  // Listens until the sounds are over, unlike a plain tap on the same button, which returns what
  // is heard at once.
  Heard ok() { return tapAndListen("okButtonOver"); }
  auto litEmblems() {
    return std::ranges::count_if(kHeroes,
                                 [this](const Hero& hero) { return label(hero.button) == "active"; });
  }
  Matrix beltTransform() { return replay().clip("areaZaiskbrirriver").transform(); }
};

TEST_F(TouchPanel, TheOrderTransformsAndEachEmblemThenHasItsFinal) {
  EXPECT_EQ(label("ledAnimation"), "ready");
  touchFrom(0);
  EXPECT_EQ(litEmblems(), 11);
  // The loop comes after the last voice, and the emblems go dark with it.
  EXPECT_THAT(listen(), ElementsAre(kLoop));
  EXPECT_EQ(litEmblems(), 0);
  EXPECT_EQ(label("ledAnimation"), "loop");
  EXPECT_EQ(ok(), kTransformed);
  EXPECT_EQ(label("ledAnimation"), "henshin");
  for (const Hero& hero : kHeroes) {
    SCOPED_TRACE(hero.button);
    // The emblem tapped last has to win over this one. In the row of poulkouButton itself it is a
    // second tap on the same emblem, which must stay lit here, whereas before the transformation a
    // second tap puts it out.
    tap("poulkouButton");
    tap(hero.button);
    EXPECT_EQ(litEmblems(), 1);
    EXPECT_THAT(tap("okButtonOver"), ElementsAre("stop", "wusral21StojelrideSound"));
    EXPECT_EQ(label("ledAnimation"), hero.finalLabel);
    EXPECT_THAT(listen(), ElementsAre(key(hero.finalVoice), "wusral21StojelrideEndSound"));
    EXPECT_EQ(label("ledAnimation"), "endFinal");
  }
  // No emblem has been chosen since the last final, so the opening sound plays with no voice after
  // it.
  EXPECT_THAT(ok(), ElementsAre("stop", "wusral21StojelrideSound"));
  EXPECT_EQ(label("ledAnimation"), "none");
}

TEST_F(TouchPanel, OnlyTheWholeOrderIsAccepted) {
  tap("gourkslenButton");
  EXPECT_EQ(litEmblems(), 1);
  tap("gourkslenButton");
  EXPECT_EQ(litEmblems(), 0);

  touchFrom(1);
  EXPECT_THAT(listen(), Not(Contains(kLoop)));
  // What is left of that attempt takes the next touch with it.
  touchFrom(0);
  // All eleven were touched in order, but the first went to the unfinished attempt, so OK refuses.
  // A plain tap is used because the button is lit only while the refusal sounds.
  EXPECT_EQ(tap("okButtonOver"), kRefused);
  EXPECT_EQ(label("okButton"), "active");
  listen();
  EXPECT_EQ(label("okButton"), "none");

  // OK need not wait for the last voice.
  touchFrom(0);
  EXPECT_EQ(ok(), kTransformed);
}

TEST_F(TouchPanel, TheZoomFillsTheRoomBetweenTheBars) {
  takeGun();
  const Matrix normal = beltTransform();
  for (int round = 0; round < 2; ++round) {
    tap("wusralZoom");
    EXPECT_EQ(beltTransform().a, 2);
    // The inverse finds the spot on the belt that was at (1020, 1100) before the zoom. It must
    // still be there afterwards, so this is the point the zoom grows from.
    EXPECT_EQ(beltTransform().apply(normal.inverse()->apply(Point{1020, 1100})), (Point{1020, 1100}));
    EXPECT_FALSE(canReach("summonButton"));
    const Rect panel = tapBounds(replay().clip("unitDriver"));
    // A rectangle equals its intersection only if it lies wholly inside: here x from 180 to 1868
    // and y from 100 to 1152.
    EXPECT_EQ(panel.intersected({180, 100, 1688, 1052}), panel);
    tap("wusralZoom");
    EXPECT_EQ(beltTransform(), normal);
    EXPECT_TRUE(canReach("summonButton"));
  }
}

// Zoomed, the handles would stand at the stage's edges as slivers: they are out of reach until the zoom ends.
TEST_F(TouchPanel, ZoomedEveryControlInReachIsBigEnoughForAFinger) {
  constexpr float kSmallest = 128;
  constexpr Point kLeftEdge{20, 700};
  constexpr Point kRightEdge{2030, 700};
  const auto handlePaths = [this] {
    std::vector<std::string> paths;
    for (const Clip* control : reachableControls(replay().stage().top())) {
      if (std::ranges::find(kHandles, control->name()) != std::end(kHandles)) {
        paths.push_back(control->name());
      }
    }
    return paths;
  };
  takeGun();
  const auto handles = ElementsAre("activeLeftButton", "activeRightButton");
  EXPECT_THAT(handlePaths(), handles);
  for (int round = 0; round < 2; ++round) {
    tap("wusralZoom");
    for (const Clip* control : reachableControls(replay().stage().top())) {
      SCOPED_TRACE(pathOf(*control));
      // Cut to the stage, so that a large control which is mostly off screen does not pass on its
      // full size.
      const Rect bounds = tapBounds(*control).intersected(kStageRect);
      EXPECT_GE(bounds.width, kSmallest);
      EXPECT_GE(bounds.height, kSmallest);
    }
    EXPECT_THAT(handlePaths(), ElementsAre());
    for (const Point edge : {kLeftEdge, kRightEdge}) {
      replay().tap(edge);
      EXPECT_THAT(takeHeard(), ElementsAre());
    }
    tap("wusralZoom");
    EXPECT_THAT(handlePaths(), handles);
  }
}

TEST_F(TouchPanel, TakingItOffOrSwitchingBeltsWhileZoomedRestoresTheScreen) {
  const Matrix normal = beltTransform();
  for (const bool isSwitch : {false, true}) {
    SCOPED_TRACE(isSwitch);
    // Holds for the belt from the constructor in the first round and for the one attached at the
    // end of that round in the second.
    EXPECT_FALSE(canReach("vostrelriverOut") || canReach("selectCardLeft"));
    tap("wusralZoom");
    // The complete order makes the loop due after the last voice. Leaving the belt has to cancel
    // it.
    touchFrom(0);
    EXPECT_THAT(isSwitch ? enterScreen() : detach(), Not(Contains(kLoop)));
    EXPECT_EQ(beltTransform(), normal);
    EXPECT_TRUE(canReach("vostrelriverOut") && canReach("selectCardLeft"));
    EXPECT_FALSE(canReach("wusralZoom"));
    attach("menuItemWusral21");
    // The zoom must not be remembered: otherwise the tap after the loop would zoom out instead of
    // in.
    EXPECT_EQ(label("wusralZoom"), "none");
  }
  tap("wusralZoom");
  EXPECT_EQ(beltTransform().a, 2);
}

}  // namespace
}  // namespace beltsim
