/*
 * Runs a whole stage on a clock that moves only when a test moves it, with silent audio and
 * scripted HTTP behind it. The clips come from one table of small examples, and the fixture is
 * itself the stage's log, so handlers and reported errors end up in the same list of notes. A test
 * adds clips, hangs notes on them, taps or lets time pass, and then compares the notes or the
 * drawn scene. The last test needs no stage: it builds libraries from faulty tables and checks the
 * messages.
 */
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "backends/virtual/scripted_http.h"
#include "backends/virtual/silent_audio.h"
#include "backends/virtual/virtual_clock.h"
#include "runtime/hit_test.h"
#include "runtime/stage.h"
#include "support/checked.h"

namespace beltsim {
namespace {

using namespace std::chrono_literals;
using testing::ElementsAre;
using testing::HasSubstr;
using testing::IsEmpty;

// The tests lean on the exact frames, positions and order written here. In Movie, for example,
// "run" is frames 3 to 5 and stops at its end, while "round" is 6 and 7 and goes round. Pad's tap
// area reaches 50 units to each side of its origin. A statement without "as" makes a child with an
// empty name.
constexpr std::string_view kTables = R"(
define pad name x
  put Pad as $name at $x 100

clip Pad is Probe
  hit -50 -50 100 100

clip Movie is Probe
  label none 1
  label ready 2
  label run 3-5
  label round 6-7 loop
  put Pad as brief in ready
  put Pad as lasting in ready,run
  put Pad as renewed anew
  put dot as mover glide 4
    key run x 100
    key run.end x 200 alpha .5

clip Panel
  use pad left 100
  use pad right 300
  put Pad as turned at 600 100 rotate 90 scaleX 4
  put dot at 100 100 scale 50
    repeat 2 0 | 3 alpha .5 | 6

clip Rig
  put dot in 1 waits
    once 0 | 3 x 30 | 6

clip Cover
  hit 0 0 200 200
  use pad above 100

clip Ripple
  put Sparkle as sparkle
  put dot scale 20

clip Sparkle
  put dot

clip Fuse is Probe
  label idle 1
  label burn 2-12
  label after 13
  put Blaze in 11-12
  put Blaze as late in after
  put dot as ember in burn,after
    once 0 alpha 0 | 20 alpha 0 | 24 alpha 1

clip Blaze
  put flare

clip Screen
  put Words at 1 0 lifted
  put flare at 2 0
  put Bar at 3 0 covers
  put Words at 4 0 lifted
clip Words
  put dot
  put flare add
clip Bar
  put flare
  put dot at 1 0

clip Drift
  put Spot as spot at 100 100
    forever 0 | 10 x 50

clip Spot is Probe
  hit -10 -10 20 20
  put dot
)";

// Opens up what a subclass may do.
class Probe : public Clip {
 public:
  using Clip::atLabel, Clip::atFrame, Clip::play, Clip::playLoop, Clip::stopAllSounds;
};

// The sounds last a tenth of a second and a whole second, the lengths behind the waits in the
// chain tests. Both pictures are two units square about their origin. The sheet's name, "test", is
// what error messages give as the place.
Pack packWith(std::string_view tables) {
  return {
      .sounds = {{.key = "short", .samples = kSampleRate / 10}, {.key = "long", .samples = kSampleRate}},
      .pictures = {{.name = "dot", .bounds = {-1, -1, 2, 2}}, {.name = "flare", .bounds = {-1, -1, 2, 2}}},
      .sheets = {{"test", tables}}};
}

class StageTest : public testing::Test, public Log {
 protected:
  // Bound before any clip is placed, since add() counts on getting a Probe for every symbol marked
  // "is Probe".
  StageTest() { stage.clips().bind<Probe>("Probe"); }

  void write(std::string_view line) override { notes.emplace_back(line); }
  Clip::Handler note(std::string text) {
    return [this, text = std::move(text)] { write(text); };
  }

  // Throws std::bad_cast for a symbol that is not a Probe, such as Panel or Rig; those are added
  // through stage.top() instead.
  Probe& add(std::string_view symbol) { return dynamic_cast<Probe&>(stage.top().addChild(symbol)); }
  SoundHandle sound(std::string_view name) const { return {*library.sound(name), 1}; }

  // No time passes between the two, so no frame or timer can run in the middle of a tap.
  void tap(Point point) {
    stage.press(point);
    stage.release(point);
  }

  // Goes a millisecond at a time, with notices delivered before due work at each step. One jump
  // over the whole span would be taken as a stall, and its frames would be lost.
  void wait(Time span) {
    for (const Time end = clock.now() + span; clock.now() < end;) {
      clock.set(clock.now() + 1ms);
      stage.deliverNotices();
      stage.runDue();
    }
  }

  // Counts the stage's own frames rather than time, so it ends just after a frame, wherever
  // between two frames it began.
  void waitFrames(int count) {
    for (const std::int64_t end = stage.frameCount() + count; stage.frameCount() < end;) wait(1ms);
  }

  bool isComing(std::string_view picture) const {
    std::vector<const Picture*> coming;
    stage.findComingPictures(coming);
    return std::ranges::find(coming, library.symbol(picture).picture) != coming.end();
  }

  bool isShown(std::string_view picture) const {
    return std::ranges::any_of(scene(),
                               [&](const Sprite& sprite) { return sprite.picture->name == picture; });
  }

  Scene scene() const {
    Scene drawn;
    stage.draw(drawn);
    return drawn;
  }

  std::vector<std::string> notes;
  // The order of these members matters: the audio is built on the clock, and the stage on
  // everything above it. The stage is also destroyed first, while the notes that its handlers
  // write to still exist.
  Library library{packWith(kTables)};
  VirtualClock clock;
  SilentAudio audio{clock};
  ScriptedHttp http;
  Stage stage{library, {clock, audio, http, *this}};
};

TEST_F(StageTest, ALabelRunsItsScriptAtOnceButNotWhenAlreadyShown) {
  Probe& movie = add("Movie");
  movie.atLabel("ready", note("ready"));
  movie.gotoAndStop("ready");
  EXPECT_THAT(notes, ElementsAre("ready"));
  movie.gotoAndStop("ready");
  EXPECT_THAT(notes, ElementsAre("ready"));
  // Unlike gotoAndStop, this runs the script again even though the label is already shown.
  movie.enterAfresh("ready");
  EXPECT_THAT(notes, ElementsAre("ready", "ready"));
  EXPECT_THROW(movie.gotoAndStop("nowhere"), std::runtime_error);
}

TEST_F(StageTest, AScriptThatMovesItsOwnClipFinishesFirst) {
  Probe& movie = add("Movie");
  // The playhead moves at once, as currentLabel() shows, but the script of "run" is held back
  // until this one has returned.
  movie.atLabel("ready", [&] {
    movie.gotoAndStop("run");
    write("still in ready, showing " + std::string(movie.currentLabel()));
  });
  movie.atLabel("run", note("run"));
  movie.gotoAndStop("ready");
  EXPECT_THAT(notes, ElementsAre("still in ready, showing run", "run"));
}

TEST_F(StageTest, PlaysToTheEndOfALabelOrRoundItAndRestarts) {
  Probe& movie = add("Movie");
  movie.atFrame(5, note("end"));
  movie.gotoAndPlay("run");
  // At 30 frames a second this is one frame, from 3 to 4. That is halfway between the keys at 100
  // and 200, hence 150.
  wait(34ms);
  EXPECT_FLOAT_EQ(movie.child("mover").transform().tx, 150);
  movie.gotoAndPlay("run");
  EXPECT_EQ(movie.currentFrame(), 3);
  // Many frames more than the two that are left in "run", so the playhead must have stopped at 5.
  // The first run was cut short at frame 4, which is why "end" is noted only once.
  wait(966ms);
  EXPECT_EQ(movie.currentFrame(), 5);
  EXPECT_THAT(notes, ElementsAre("end"));
  EXPECT_FLOAT_EQ(lastOf(scene()).colour.alpha, 0.5F);

  movie.gotoAndPlay("round");
  // Three frames from 6 go 7, 6, 7.
  wait(100ms);
  EXPECT_EQ(movie.currentFrame(), 7);
}

TEST_F(StageTest, ChildrenLiveAsLongAsTheirFrames) {
  Probe& movie = add("Movie");
  // Hiding a child marks that very instance. One that is made again starts visible, so visibility
  // tells a kept child from a new one of the same name.
  const auto mark = [&](std::string_view name) { movie.child(name).setVisible(false); };
  const auto isNew = [&](std::string_view name) { return movie.child(name).isVisible(); };
  movie.gotoAndStop("ready");
  for (const char* name : {"brief", "lasting", "renewed"}) mark(name);
  // Only "ready" places brief, so it goes; lasting is placed in both labels and stays the same
  // instance; renewed is placed anew and comes back without its mark.
  movie.gotoAndStop("run");
  EXPECT_EQ(movie.findChild("brief"), nullptr);
  movie.gotoAndStop("ready");
  EXPECT_TRUE(isNew("brief"));
  EXPECT_FALSE(isNew("lasting"));
  EXPECT_TRUE(isNew("renewed"));
}

std::vector<std::string> namesOfChildren(const Clip& clip) {
  std::vector<std::string> names;
  for (const auto& child : clip.children()) names.push_back(child->name());
  return names;
}

TEST_F(StageTest, ChildrenStandInTheOrderOfTheirPlacesWhateverComesAndGoes) {
  Probe& movie = add("Movie");
  movie.gotoAndStop("ready");
  movie.addChild("Pad", "first");
  Clip& second = movie.addChild("Pad", "second");
  movie.addChild("Pad", "third");
  EXPECT_THAT(namesOfChildren(movie),
              ElementsAre("brief", "lasting", "renewed", "mover", "first", "second", "third"));
  movie.gotoAndStop("run");
  movie.removeChild(second);
  EXPECT_THAT(namesOfChildren(movie), ElementsAre("lasting", "renewed", "mover", "first", "third"));
  // Placed again, a child takes its own place among those that stayed, before the ones that code added.
  movie.gotoAndStop("ready");
  EXPECT_THAT(namesOfChildren(movie), ElementsAre("brief", "lasting", "renewed", "mover", "first", "third"));
  EXPECT_THROW(movie.removeChild(second), std::runtime_error) << "gone already";
}

TEST_F(StageTest, ReplacingTheFirstChildKeepsTheOrderAndFailsCleanly) {
  Clip& panel = stage.top().addChild("Panel");
  // The missing symbol must be noticed before the old child is taken out, or the panel would lose
  // it.
  EXPECT_THROW(panel.replaceFirstChild("missing", "card"), std::runtime_error);
  EXPECT_EQ(panel.firstChild().name(), "left");
  panel.replaceFirstChild("dot", "card");
  // The last name is empty because Panel's own dot is placed without one.
  EXPECT_THAT(namesOfChildren(panel), ElementsAre("card", "right", "turned", ""));
}

// A shake, say, that leaves the clip's own motion going and moves no control from under a finger.
TEST_F(StageTest, AnOffsetAddsToWhereAClipStandsAndMovesNoTapArea) {
  Clip& spot = stage.top().addChild("Drift").child("spot");
  spot.onTap(note("tapped"));
  const auto shownX = [this] { return lastOf(scene()).transform.tx; };
  waitFrames(4);
  const float drifted = shownX();
  EXPECT_GT(drifted, 100);
  spot.setOffset({30, 0});
  EXPECT_FLOAT_EQ(shownX(), drifted + 30);
  // The tap area runs from 90 to 110, about the place where the table puts the clip, while the
  // picture is by now shown beyond 130.
  tap({100, 100});
  EXPECT_THAT(notes, ElementsAre("tapped"));
  spot.setOffset({});
  // Six frames in all, still short of the motion's key at 10, so x must have grown further.
  waitFrames(2);
  EXPECT_GT(shownX(), drifted) << "the motion has gone on";
}

TEST_F(StageTest, AGlideAndAMotionComeToAStand) {
  stage.top().addChild("Panel");
  add("Movie").gotoAndStop("run");
  EXPECT_FLOAT_EQ(lastOf(scene()).transform.tx, 0);
  // Time enough for both: the mover's glide to 100, and the panel's dot, whose two rounds of six
  // frames take 400 ms. The whole scene is compared afterwards, so neither may still be moving.
  wait(500ms);
  const Scene atRest = scene();
  EXPECT_FLOAT_EQ(lastOf(atRest).transform.tx, 100);
  wait(100ms);
  EXPECT_EQ(scene(), atRest);
}

TEST_F(StageTest, AWaitingMotionRunsOnlyWhenReplayed) {
  Clip& rig = stage.top().addChild("Rig");
  // Six waits of 34 ms cover the whole six-frame motion, so it would show here if it had started
  // by itself.
  for (int frame = 0; frame < 6; ++frame) {
    wait(34ms);
    EXPECT_FLOAT_EQ(lastOf(scene()).transform.tx, 0);
  }
  // Entering frame 1 again sets the motion off. After about three frames it is near its peak of
  // 30, and six frames later it is past its last key and back at 0.
  rig.gotoAndPlay(1);
  wait(100ms);
  EXPECT_GT(lastOf(scene()).transform.tx, 15);
  wait(200ms);
  EXPECT_FLOAT_EQ(lastOf(scene()).transform.tx, 0);
}

TEST_F(StageTest, LiftedWordsArePaintedOverWhatFollowsThemUntilAClipThatCoversThem) {
  stage.top().addChild("Screen");
  std::vector<std::pair<std::string_view, float>> painted;
  for (const Sprite& sprite : scene()) painted.emplace_back(sprite.picture->name, sprite.transform.tx);
  // Two dots stand at 4: the first is the bar's own, at 3 + 1, and the second belongs to the last
  // words.
  EXPECT_THAT(painted, ElementsAre(std::pair{"flare", 2}, std::pair{"dot", 1}, std::pair{"flare", 1},
                                   std::pair{"flare", 3}, std::pair{"dot", 4}, std::pair{"dot", 4},
                                   std::pair{"flare", 4}))
      << "the bar covers the first words, and the last are painted at the end";
  // Item 2 is the flare of the first words, which the table places with "add".
  EXPECT_TRUE(itemOf(scene(), 2).isLight) << "what is inside them keeps its own options";
}

// Eight frames ahead: what the playhead will place and what a motion will fade in, never past a stop.
TEST_F(StageTest, WhatTheNextFramesWillShowIsForeseen) {
  Probe& fuse = add("Fuse");
  EXPECT_FALSE(isComing("flare") || isComing("dot")) << "a timeline that stands foretells nothing";

  // Starts at frame 2, and Blaze is placed at 11. The ember is made now as well, and its motion
  // counts from here.
  fuse.gotoAndPlay("burn");
  EXPECT_FALSE(isComing("flare")) << "nine frames off";
  waitFrames(1);
  EXPECT_TRUE(isComing("flare")) << "eight frames off";
  EXPECT_FALSE(isComing("dot")) << "the ember fades in twenty frames after it is made";

  waitFrames(8);
  EXPECT_EQ(fuse.currentFrame(), 11);
  EXPECT_TRUE(isShown("flare"));
  EXPECT_FALSE(isComing("flare")) << "the label stops at 12, before the late one is placed";
  EXPECT_FALSE(isComing("dot")) << "twelve frames off";

  // The playhead stops at 12 but the ember's motion goes on: 1 + 8 + 4 = 13 frames old. It is
  // clear up to its key at 20 and first shows at 21, eight frames from now.
  waitFrames(4);
  EXPECT_TRUE(isComing("dot")) << "eight frames off, though the timeline stands";
  EXPECT_FALSE(isShown("dot"));
  waitFrames(8);
  EXPECT_TRUE(isShown("dot"));
  EXPECT_FALSE(isComing("dot"));
}

TEST_F(StageTest, ATapIsAPressAndAReleaseOnOneControl) {
  const Clip& panel = stage.top().addChild("Panel");
  panel.child("left").onTap(note("stale"));
  // A second handler takes the place of the first, so "stale" is never noted.
  panel.child("left").onTap(note("left"));
  panel.child("right").onTap(note("right"));
  panel.child("right").onRelease(note("released"));
  stage.pointers().onStageTap([this](Point) { write("stage"); });

  tap({100, 100});  // through the picture that lies over it
  // Pressed on one control and released on another, this is no tap for either, nor for the stage.
  // Only the release handler of the control under the finger runs.
  stage.press({100, 100});
  stage.release({300, 100});
  EXPECT_THAT(notes, ElementsAre("left", "stage", "released"));

  notes.clear();
  // Each pointer keeps its own press, so two fingers held down at once make two separate taps.
  stage.press({100, 100}, 1);
  stage.press({300, 100}, 2);
  stage.release({100, 100}, 1);
  stage.release({300, 100}, 2);
  EXPECT_THAT(notes, ElementsAre("left", "stage", "released", "right", "stage"));
}

TEST_F(StageTest, TheHitTestFollowsTransformsVisibilityAndOrder) {
  const Clip& panel = stage.top().addChild("Panel");
  panel.child("turned").onTap(note("turned"));
  panel.child("left").onTap(note("left"));
  // Stretched to 400 wide and then turned a quarter, the area is 100 wide and 400 high about (600,
  // 100). This point lies in it; (700, 100) would lie in it only if the turn were ignored.
  tap({600, 280});
  tap({700, 100});
  panel.child("turned").setVisible(false);
  tap({600, 280});

  Clip& above = stage.top().addChild("Cover").child("above");
  above.onTap(note("above"));
  tap({100, 100});
  // With its child hidden, Cover's own area still takes the tap, though it has no handler, and so
  // keeps it from "left" underneath.
  above.setVisible(false);
  tap({100, 100});
  EXPECT_THAT(notes, ElementsAre("turned", "above"));
}

TEST_F(StageTest, TheHitTestPassesDecorationByHoweverMuchOfItPilesUp) {
  const Clip& panel = stage.top().addChild("Panel");
  const auto looksInto = [&](Point point, const Clip* expected) {
    HitTestCount count;
    EXPECT_EQ(hitTest(stage.top(), point, count), expected);
    return count.visited;
  };
  const int alone = looksInto({100, 100}, &panel.child("left"));
  for (int ripple = 0; ripple < 100; ++ripple) {
    stage.top().addChild("Ripple").setTransform(Matrix::translation({100, 100}));
  }
  // An equal count means that none of the hundred ripples was visited, not merely that none was
  // hit.
  EXPECT_EQ(looksInto({100, 100}, &panel.child("left")), alone);

  // What code puts into decoration takes taps all the same.
  Clip& sparkle = stage.top().addChild("Ripple").child("sparkle");
  // This gives a tap area to a clip two levels down, so the ripple above it can no longer be
  // passed by. The pad needs no handler to be found.
  const Clip& added = sparkle.addChild("Pad");
  sparkle.setTransform(Matrix::translation({1000, 1000}));
  looksInto({1000, 1000}, &added);
}

TEST_F(StageTest, AHandlerMayRemoveItsOwnClip) {
  Probe& pad = add("Pad");
  const std::weak_ptr<Clip> watch = pad.weak_from_this();
  pad.onEveryFrame(note("ticked"));
  // The handler goes on using the pad after removing it, so the stage must hold the clip until the
  // handler returns, and must let go by the time the tap is over.
  pad.onTap([&] {
    stage.top().removeChild(pad);
    write(pad.symbol().name);
  });
  tap({10, 10});
  EXPECT_TRUE(watch.expired());
  tap({10, 10});
  wait(100ms);
  EXPECT_THAT(notes, ElementsAre("Pad"));
}

TEST_F(StageTest, AChainOutlivesItsClipUntilItEndsOrIsStopped) {
  for (const bool isStopped : {false, true}) {
    notes.clear();
    Probe& movie = add("Movie");
    auto& pad = movie.child<Probe>("renewed");
    // Watches the parent of the clip that plays: the chain must keep the pad's surroundings alive
    // too, since its last step asks for pad.parent(). Once removed, the clip gets no more frames,
    // so "ticked" is never noted.
    const std::weak_ptr<Clip> watch = movie.weak_from_this();
    pad.onEveryFrame(note("ticked"));
    pad.play(sound("longClass")).thenDo([&] { write(pad.parent()->symbol().name); });
    stage.top().removeChild(movie);
    wait(500ms);
    EXPECT_FALSE(watch.expired());
    // Stopping drops the chain without running its step, so nothing is noted and the clips are
    // still released.
    if (isStopped) stage.sound().stopAll();
    wait(600ms);
    EXPECT_TRUE(watch.expired());
    EXPECT_EQ(notes.size(), isStopped ? 0U : 1U);
  }
}

TEST_F(StageTest, AChainEndsAtANullSoundAndSurvivesItsOwnStop) {
  Probe& pad = add("Pad");
  // The steps after a null sound are dropped, not run at once.
  pad.play(sound("shortClass")).then(SoundHandle()).thenDo(note("past the null"));
  pad.play(sound("longClass"))
      .thenDo([&] { pad.stopAllSounds(); })
      .then(sound("shortClass"))
      .thenDo(note("first"));
  // It ends at the same moment, so its notice is already waiting when the stop comes.
  pad.play(sound("longClass")).thenDo(note("second"));
  // The long sound ends at 1000 ms and the short one after it at 1100 ms. The stop between them
  // ends the other chain for good, but not the one that it was called from.
  wait(1099ms);
  EXPECT_THAT(notes, IsEmpty());
  wait(1ms);
  EXPECT_THAT(notes, ElementsAre("first"));
}

TEST_F(StageTest, LoopsOfOneRecordingDoNotPileUp) {
  Probe& pad = add("Pad");
  for (int round = 0; round < 50; ++round) {
    pad.playLoop(sound("shortClass"));
    pad.playLoop(sound("longClass"));
  }
  // A hundred loops were started from two recordings, and one playback of each is left.
  EXPECT_EQ(stage.sound().playbackCount(), 2U);
}

TEST_F(StageTest, AStallBringsNoBurstOfFramesOrTicks) {
  add("Pad").onEveryFrame(note("frame"));
  stage.timers().setInterval(2s, note("tick"));
  // A minute passes in one jump, thirty ticks' worth, yet the first runDue() brings one tick and
  // one frame and the second brings nothing.
  clock.set(60s);
  stage.runDue();
  stage.runDue();
  EXPECT_THAT(notes, ElementsAre("tick", "frame"));
  wait(1s);
  // Two notes from before and 30 frames. The next tick is not due within this second.
  EXPECT_EQ(notes.size(), 32U);
}

TEST_F(StageTest, ACalledOffTimerRunsNoMoreAndLetsGoOfWhatItHeld) {
  Timers& timers = stage.timers();
  const auto held = std::make_shared<int>();
  const Timers::Id dropped = timers.setTimeout(1s, [this, held] { write("dropped"); });
  timers.setTimeout(1s, note("kept"));
  Timers::Id tick{};
  // The handler captures tick by reference, as the id is known only once setInterval has returned.
  tick = timers.setInterval(300ms, [&] {
    write("tick");
    timers.cancel(tick);  // from its own turn
  });
  timers.cancel(dropped);
  // Calling a timer off destroys its handler at once, not when it would have been due, so only the
  // test's own pointer is left.
  EXPECT_EQ(held.use_count(), 1);
  wait(2s);
  EXPECT_THAT(notes, ElementsAre("tick", "kept"));
  EXPECT_EQ(timers.count(), 0U);
}

TEST_F(StageTest, AnErrorEndsOnlyItsHandler) {
  Probe& pad = add("Pad");
  // The missing child makes the handler throw. The stage writes the message to its log, here the
  // notes, and goes on to the handler for the whole stage.
  pad.onTap([&] { pad.child("missing"); });
  stage.pointers().onStageTap([this](Point) { write("stage"); });
  tap({10, 10});
  EXPECT_THAT(notes, ElementsAre(HasSubstr("Pad has no missing"), "stage"));
}

TEST(ClipTables, AMistakeIsRefusedWithItsPlace) {
  const std::pair<std::string_view, std::string_view> cases[] = {
      {"clip A\n  wobble", "test:2: unknown statement 'wobble'"},
      {"put dot", "test:1: no clip has begun"},
      {"clip A\n  label a 1\n  label b 3", "test:3: a gap"},
      {"clip A\n  put dot in ready", "test:2: A has no label ready"},
      {"clip A\n  put dot at 1 up", "expected a number"},
      {"clip A\n  frames 1-5\n  put dot\n  key 4\n  key 2", "test:5: keyframes out of order"},
      {"define a x\n  clip $y\nuse a 1", "test:3: no parameter $y"},
      {"define a\n  use a\nuse a", "a uses itself"},
      // Found only when the whole library is read.
      {"clip A\n  frames 1 then 9", "test:1: A goes on at a frame that it does not have"},
      {"clip dot", "test:1: two symbols are named dot, the other a picture"},
      {"clip A\nclip B\nclip A", "test:3: two symbols are named A, the other at test:1"},
      {"clip A\n  put B\nclip B\n  put A", "test:1: A lies in a clip that places itself"},
      {"clip A\n  put dot\n  put A", "test:1: A lies in a clip that places itself"},
      {"clip dot*\n  put *\n  put dot", "test:1: dot lies in a clip that places itself"},
  };
  for (const auto& [tables, message] : cases) {
    // Building the library is what throws, both for a mistake within a statement and for one that
    // shows only across clips.
    EXPECT_THAT([text = tables] { const Library library(packWith(text)); },
                testing::ThrowsMessage<std::runtime_error>(HasSubstr(message)));
  }
  // A placement of an unknown symbol does not stop the library from being built; it is only
  // listed. The place given is that of "use b" in A, not of the "put" inside the definition.
  EXPECT_THAT(Library(packWith("define b\n  put nothing\nclip A\n  put dot\n  use b")).danglingPlacements(),
              ElementsAre("test:5: the library has no nothing, which A places"));
}

}  // namespace
}  // namespace beltsim
