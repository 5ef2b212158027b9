/*
 * Feeds lines of a text protocol to a replayed simulator, then checks both the answers and the
 * clips that stand on its stage. Waits move simulated time, so a limit such as 400 ms can be
 * tested one millisecond before it and exactly on it. The fixture's replay starts at time zero,
 * which means that the waits within a test add up and their order matters. The tests at the end
 * build their own player, or a library from a pack with assets taken out, to see what a missing
 * sound or picture does.
 */
#include <algorithm>
#include <filesystem>
#include <sstream>

#include "scenarios/player.h"
#include "shell/simulator_root.h"
#include "shell/tap_effect.h"

namespace beltsim {

// So that a failure says where each ripple stands. Googletest finds it only in Point's own namespace.
void PrintTo(const Point& point, std::ostream* out) {  // NOLINT(misc-use-internal-linkage)
  *out << '(' << point.x << ", " << point.y << ')';
}

namespace {

using testing::EndsWith;
using testing::HasSubstr;
using testing::Not;
using testing::StartsWith;

class ShellTest : public testing::Test {
 protected:
  // An answer lists what happened first, in lines such as play, stop, end, frame or log, and
  // closes with a line that starts with ok or error. Comparing the whole string therefore also
  // proves that nothing else was heard.
  std::string say(std::string_view line) { return replay.answer(line); }
  SimulatorRoot& root() { return rootOf(replay); }

  // A ripple's position is where its transform puts the origin. The points come in the order of
  // the layer's children, and the tests rely on that order being oldest first.
  std::vector<Point> tapEffects() {
    std::vector<Point> points;
    for (const auto& clip : replay.clip("tapLayer").children()) {
      if (clip->symbol().name == "symClick") points.push_back(clip->transform().apply(Point()));
    }
    return points;
  }

  // Taps each point, with no time passing.
  void tapAll(const std::vector<Point>& points) {
    for (const Point point : points) replay.tap(point);
  }

  Replay replay{bakedLibrary()};
};

// Points along rows that lie above the start screen's play button, each its own.
std::vector<Point> spreadPoints(int count, float top) {
  // Index 0 is at x 20 and index 89 at x 1800; index 90 starts the next row at x 20, 10 lower.
  // With 200 points from top 200, the last is index 199: row 2, column 19, so (400, 220).
  constexpr int kInARow = 90;
  std::vector<Point> points;
  points.reserve(static_cast<std::size_t>(count));
  for (int index = 0; index < count; ++index) {
    const int row = index / kInARow;
    const int column = index % kInARow;
    points.push_back({static_cast<float>(20 + (20 * column)), top + static_cast<float>(10 * row)});
  }
  return points;
}

// Keeps the order, oldest first. The count must not exceed the number of points, or the start
// would lie before the first one.
std::vector<Point> newest(const std::vector<Point>& points, std::size_t count) {
  return {points.end() - static_cast<std::ptrdiff_t>(count), points.end()};
}

TEST_F(ShellTest, ThePlayButtonAnswersFromFrame84) {
  // One millisecond short of the frame: 83 frames at 30 a second take 2766.67 ms. The tap is
  // accepted but plays nothing, and the missing banner shows that the screen has not changed.
  EXPECT_EQ(say("wait 2766"), "ok\n");
  EXPECT_EQ(say("tap playButton"), "ok\n");
  EXPECT_THAT(say("label banner"), StartsWith("error"));
  say("wait 1");
  EXPECT_EQ(say("tap playButton"), "play tregroDriverSound 1\nok\n");
  EXPECT_EQ(say("label areaDriver.areaLed"), "ok openDriver\n");
  // The banner keeps its size and ends at x 1408 + 640 = 2048.
  EXPECT_EQ(replay.clip("banner").transform().apply(Rect{0, 0, 640, 100}), (Rect{1408, 0, 640, 100}));
}

TEST_F(ShellTest, EachTapLeavesItsOwnEffectFor400Ms) {
  say("wait 9000");
  say("tap 30 40");
  say("wait 100");
  say("tap 1024 800");  // changes the screen
  // The first tap is now 399 ms old and the second 299 ms, so both still show. One more
  // millisecond ends the first, and another 100 end the second.
  say("wait 299");
  EXPECT_EQ(tapEffects(), (std::vector<Point>{{30, 40}, {1024, 800}}));
  say("wait 1");
  EXPECT_EQ(tapEffects(), (std::vector<Point>{{1024, 800}}));
  say("wait 100");
  EXPECT_TRUE(tapEffects().empty());
}

TEST_F(ShellTest, AFloodLeavesOnlyTheNewestRipplesAndCallsOffTheTimersOfThoseItReplaced) {
  constexpr std::size_t kMost = TapEffect::kMostAlive;
  say("wait 9000");
  // Other timers may be running already, so the counts below are compared with this one and not
  // with zero.
  const std::size_t timersBefore = replay.stage().timers().count();
  const std::vector<Point> first = spreadPoints(200, 200);
  tapAll(first);
  EXPECT_EQ(tapEffects(), newest(first, kMost));
  // The timers of those that these replace would fire while these are still shown.
  EXPECT_EQ(say("wait 200"), "ok\n");
  // Five more than can be alive: this replaces what is left of the first flood and then the first
  // five of its own ripples.
  const std::vector<Point> second = spreadPoints(static_cast<int>(kMost) + 5, 400);
  tapAll(second);
  EXPECT_EQ(tapEffects(), newest(second, kMost));
  // A replaced ripple's timer has to leave the list at once. If it merely did nothing when it
  // fired, the count would still be higher here.
  EXPECT_EQ(replay.stage().timers().count(), timersBefore + kMost);
  EXPECT_EQ(say("wait 399"), "ok\n");  // no error from a timer whose ripple has gone
  EXPECT_EQ(tapEffects(), newest(second, kMost));
  say("wait 1");
  EXPECT_TRUE(tapEffects().empty());
  EXPECT_EQ(replay.stage().timers().count(), timersBefore);
}

// Three quick fingers and more: a tap every 20 ms, each shown where it fell for all of its 400 ms.
TEST_F(ShellTest, TapsAtAHumanPaceEachKeepTheirRippleForItsWholeLife) {
  constexpr int kEvery = 20;
  constexpr int kLife = 400;
  say("wait 9000");
  const std::vector<Point> points = spreadPoints(100, 200);
  for (std::size_t tap = 0; tap < points.size(); ++tap) {
    replay.tap(points[tap]);
    // Grows from 1 to 400 / 20 = 20 and stays there: at the 21st tap the first ripple is exactly
    // 400 ms old and has gone. The limit on living ripples must be at least 20 for this to hold.
    const std::size_t alive = std::min<std::size_t>(tap + 1, kLife / kEvery);
    ASSERT_EQ(tapEffects(),
              newest({points.begin(), points.begin() + static_cast<std::ptrdiff_t>(tap) + 1}, alive))
        << "after tap " << tap;
    ASSERT_EQ(say("wait " + std::to_string(kEvery)), "ok\n");
  }
}

TEST_F(ShellTest, TheProbeAsksEveryFourSecondsAndListensForTwo) {
  // Lets time pass, ends the request with the given outcome and reads the notice. The closing wait
  // of 0 has the replay answer once more without moving the clock, so the times below stay exact.
  const auto noticeAfter = [&](const char* wait, HttpOutcome outcome) {
    say(wait);
    replay.http().finish(outcome);
    say("wait 0");
    return replay.clip("areaNetwork").currentLabel();
  };
  // Requests go out at 2000, 6000 and 10000 ms. At 1999 there is none yet, so the failure has
  // nothing to act on. The second stops listening at 8000, which makes the answer at 8500 too late
  // to clear the notice.
  EXPECT_EQ(noticeAfter("wait 1999", HttpOutcome::kFailed), "none");
  EXPECT_EQ(replay.http().requestCount(), 0);
  EXPECT_EQ(noticeAfter("wait 1", HttpOutcome::kFailed), "active");
  EXPECT_EQ(noticeAfter("wait 6500", HttpOutcome::kAnswered), "active");  // 2,500 ms after the second request
  EXPECT_EQ(noticeAfter("wait 3000", HttpOutcome::kAnswered), "none");    // 1,500 ms after the third
  EXPECT_EQ(replay.http().requestCount(), 3);
}

TEST_F(ShellTest, TheSoundFactoriesMakeANewHandleOrNullOrThrow) {
  const SoundHandle first = root().commonSoundNeo("tregroDriverSound");
  const SoundHandle second = root().commonSound("tregroDriverSoundClass");
  // Compares addresses: both names lead to the same asset, though the handles differ.
  EXPECT_EQ(&first.asset(), &second.asset());
  EXPECT_NE(first, second);
  EXPECT_FALSE(root().commonSound("symClick"));
  // Differs from the key above only in its capital T, so the lookup is sensitive to case, and this
  // factory throws where the other returns a null handle.
  EXPECT_THROW(root().commonSoundNeo("TregroDriverSound"), std::runtime_error);
}

TEST_F(ShellTest, TheProtocolMarksEndsAndFramesAndListsControls) {
  // Listed from the start, although it does not answer taps yet. The numbers are left, top, width
  // and height, which puts the centre at (1024, 800), the point tapped in the ripple test.
  EXPECT_EQ(say("controls"), "control playButton 824 600 400 400\nok\n");
  say("wait 3000");
  say("press playButton");
  EXPECT_EQ(say("release playButton"), "play tregroDriverSound 1\nok\n");
  EXPECT_EQ(say("wait 20000"), "end tregroDriverSound\nok\n");
  say("tap displayHenshinUnit");
  EXPECT_THAT(say("controls"), Not(HasSubstr("areaDriver")));
  EXPECT_THAT(say("tap activeLeftHiddenButton"), StartsWith("error"));
  EXPECT_EQ(say("tap menuItemYilpaskelt"), "stop\nok\n");
  // The sound belongs to a later frame than the tap, hence the frame line before it. A sound
  // caused directly by a tap has none.
  EXPECT_EQ(say("wait 400"), "frame\nplay yilpaskeltDriverSound 1\nok\n");
}

TEST_F(ShellTest, AMalformedLineIsAnsweredWithAnErrorAndNothingElse) {
  for (const char* line :
       {"", "dance", "tap", "tap 1 2 3", "tap 1 x", "tap nan 4", "tap nobody", "tap .", "wait", "wait -5",
        "wait 1e300", "wait soon", "label", "controls now", "shot /no/such/folder.png"}) {
    const std::string answer = say(line);
    EXPECT_THAT(answer, StartsWith("error ")) << line;
    // One newline means one line, so no ok and no event follows the error.
    EXPECT_EQ(std::ranges::count(answer, '\n'), 1) << line;
  }
  // The space is deliberate: the rest of the line has to be taken as one file name.
  const std::string file = testing::TempDir() + "beltsim shot.png";
  EXPECT_EQ(say("shot " + file), "ok\n");
  // Returns true only if there was a file to delete, so this proves that the picture was written.
  EXPECT_TRUE(std::filesystem::remove(file));

  // A NUL would cut the name short.
  const std::string cut = testing::TempDir() + "beltsim cut";
  EXPECT_THAT(say("shot " + cut + std::string(1, '\0') + ".png"), StartsWith("error "));
  EXPECT_FALSE(std::filesystem::remove(cut));
}

// A finger that comes down on a control sinks it in the very next picture, with no time passing; lifted
// elsewhere, it leaves the picture as it was.
TEST(Press, SinksEachControlOfTheMainScreenAtOnce) {
  Player player;
  Replay& replay = player.replay();
  std::istringstream listed(replay.answer("controls"));
  int controls = 0;
  // Reads the word and the path, then skips the four numbers up to the line's end. The closing ok
  // is not the word control and ends the loop.
  for (std::string word, path; listed >> word && word == "control"; listed.ignore(64, '\n')) {
    listed >> path;
    ++controls;
    Scene before;
    Scene pressed;
    Scene lifted;
    replay.stage().draw(before);
    replay.press(replay.pointOn(path));
    replay.stage().draw(pressed);
    // Far outside the stage, so the press is given up and must not count as a tap; the check after
    // the loop confirms that nothing was heard.
    replay.release({-100, -100});
    replay.stage().draw(lifted);
    EXPECT_TRUE(pressed != before) << path;
    EXPECT_TRUE(lifted == before) << path;
  }
  EXPECT_GE(controls, 9);  // both handles and all the bar buttons
  EXPECT_THAT(player.takeHeard(), testing::IsEmpty());
}

TEST(MissingAssets, AreNamedInTheLogAndBreakNothingElse) {
  Pack pack = Pack::read(linkedPackBytes());
  std::erase_if(pack.sounds, [](const SoundAsset& sound) { return sound.key == "blankNameSound"; });
  std::erase_if(pack.pictures, [](const Picture& picture) { return picture.name == "shell/sky"; });
  // Declared before the replay that is built on it, so it is destroyed after it.
  const Library library(std::move(pack));
  Replay replay(library);
  const std::string startUp = replay.answer("wait 3000");
  EXPECT_THAT(startUp, HasSubstr("blankNameSound"));
  EXPECT_THAT(startUp, HasSubstr("shell/sky"));
  for (const char* line : {"tap playButton", "tap selectCardLeft", "tap areaMenuList.troultdil1",
                           "tap matchCard", "tap activeLeftHiddenButton", "wait 5000"}) {
    // Log lines about the missing assets may come first, so just the end of the answer is fixed.
    EXPECT_THAT(replay.answer(line), EndsWith("ok\n")) << line;
  }
}

TEST(MissingAssets, ACardWithoutALogoShowsTheEmptyOne) {
  Pack pack = Pack::read(linkedPackBytes());
  std::erase_if(pack.pictures, [](const Picture& picture) { return picture.name == "logo_troultdil1"; });
  const Library library(std::move(pack));
  Replay replay(library);
  for (const char* line : {"wait 3000", "tap playButton", "tap selectCardLeft"}) replay.answer(line);
  // The failed lookup is logged, yet the clip still changes, to the empty logo.
  EXPECT_THAT(replay.answer("tap areaMenuList.troultdil1"), StartsWith("log changeLogoCard error: "));
  EXPECT_EQ(replay.clip("areaTiltwomLeft.tiltwom").symbol().name, "logo_none");
}

}  // namespace
}  // namespace beltsim
