/*
 * Feeds cards to the gun, rotates it and pulls its trigger, then checks which sound the shot plays
 * and how much of the stage it lights. The number of cards fed since the last finisher picks the
 * finisher, and the last card picks between two sets of voices. A rotation overrides this for one
 * shot without using up the cards. The fixture takes up the gun before each test.
 */
#include "scenarios/looks.h"
#include "scenarios/past_hero_player.h"

namespace beltsim {
namespace {

using testing::ElementsAre;
using testing::IsEmpty;

class PastHeroGun : public testing::Test, protected PastHeroPlayer {
 protected:
  PastHeroGun() { EXPECT_THAT(takeGun(), ElementsAre("stop", "vostrelmagnumSound")); }

  void expectShot(const char* key) {
    EXPECT_THAT(tapAndListen("overActiveButton"), ElementsAre("stop", key));
  }
};

// The frames of the stage that a trigger pull shows, and the one before it.
struct Shot {
  Looks::Frame before;
  std::vector<Looks::Frame> frames;

  // The most that any one frame changed: of the whole stage, or of the points on a line.
  double mostChanged() const {
    return most([&](const Looks::Frame& frame) { return Looks::changedShare(before, frame); });
  }
  double mostChangedAlong(Point from, Point to) const {
    return most([&](const Looks::Frame& frame) { return Looks::changedAlong(before, frame, from, to); });
  }

 private:
  // Gives the greatest measure of a single frame, not a sum over them, and 0 when there are no
  // frames. Shot has no private data and no constructor, so fire can still fill it with braces.
  double most(const auto& measure) const {
    double found = 0;
    for (const Looks::Frame& frame : frames) found = std::max(found, measure(frame));
    return found;
  }
};

TEST_F(PastHeroGun, APlainShotIsABeamThatLandsAndALoadedOneIsGreater) {
  Looks looks(replay().stage());
  // Waiting one frame at a time records each of the 16 frames after the tap, and listening at the
  // end lets the stage settle before the next shot is measured.
  const auto fire = [&] {
    Shot shot{looks.now(), {}};
    tap("overActiveButton");
    for (int frame = 0; frame < 16; ++frame) {
      waitFrames(1);
      shot.frames.push_back(looks.now());
    }
    listen();
    return shot;
  };
  const Clip& muzzle = replay().clip("vostrelMagnumWP.muzzle");
  const Point from = onStage(muzzle, {100, 30});
  const Point to = onStage(muzzle, {760, 380});
  const Shot plain = fire();
  EXPECT_GT(plain.mostChangedAlong(from, to), 0.8)
      << "at one moment the shot lights the whole way from the muzzle to where it lands";
  // Looks along a level line of 300 centred on the landing point, 150 to either side.
  EXPECT_GT(plain.mostChangedAlong({to.x - 150, to.y}, {to.x + 150, to.y}), 0.8)
      << "the shot lands with a flash wider than itself";

  feedGun("yaiser");
  listen();
  EXPECT_GT(fire().mostChanged(), 2 * plain.mostChanged()) << "a loaded shot lights more of the stage";
}

TEST_F(PastHeroGun, TheCountAndTheLastCardChooseTheFinisher) {
  const struct {
    int cards;
    const char* hero;
    const char* creature;
    const char* strike;  // the blow grows with the cards
  } rows[] = {
      {5, "vostrelmagnumFinishMaximumSound", "vostrelMagnumTiltwomFinishMaximumSound", "max"},
      {1, "vostrelmagnumFinishOneSound", "vostrelMagnumTiltwomFinishOneSound", "one"},
      {2, "vostrelmagnumFinishTwoSound", "vostrelMagnumTiltwomFinishTwoSound", "two"},
      {3, "vostrelmagnumFinishThreeSound", "vostrelMagnumTiltwomFinishThreeSound", "three"},
  };
  for (const auto& row : rows) {
    for (const auto& [last, finisher] : {std::pair{"sendma", row.hero}, {"troultdil1", row.creature}}) {
      // Feeds one card fewer than the row asks, and last makes up the number: for 5 that is yaiser
      // four times and then last, for 1 it is last alone. Each finisher empties the gun, so the
      // next count starts from nothing.
      for (int card = 1; card < row.cards; ++card) feedGun("yaiser");
      feedGun(last);
      expectShot(finisher);
      EXPECT_EQ(label("vostrelMagnumWP.strike"), row.strike);
    }
  }
  expectShot("vostrelmagnumAttackSound");
}

TEST_F(PastHeroGun, ARotationArmsOneShotAndKeepsTheCard) {
  EXPECT_THAT(tapAndListen("rotateButton"),
              ElementsAre("stop", "vostrelmagnumRotateSound", "vostrelMagnumRotateLoopSound x9999"));
  EXPECT_THAT(tap("gearButton"), IsEmpty());
  EXPECT_EQ(label("gearButton"), "active");
  expectShot("vostrelmagnumFinishBBLerpalSound");
  expectShot("vostrelmagnumAttackSound");

  EXPECT_THAT(feedGun("sendma"), ElementsAre("stop", "vostrelmagnumPushcardSound"));
  EXPECT_THAT(listen(), ElementsAre("vostrelMagnumSendmaNameSound", "vostrelMagnumPushcardLoopSound x9999"));
  EXPECT_EQ(shownIn("vostrelMagnumWP.loadedCard"), "sendma");
  EXPECT_THAT(tapAndListen("rotateButton"),
              ElementsAre("stop", "vostrelmagnumAttackRideSound", "vostrelMagnumAttackRideLoopSound x9999"));
  expectShot("vostrelmagnumAttackRideFinishSound");
  // The card fed before the rotation is still loaded, so this is its one-card finisher.
  expectShot("vostrelmagnumFinishOneSound");

  // A card disarms it.
  tap("rotateButton");
  feedGun("sendma");
  expectShot("vostrelmagnumFinishOneSound");
}

TEST_F(PastHeroGun, RemovalsInTheMiddleOfACardsCall) {
  attach("menuItemStojelriser");
  feedGun("sendma");
  EXPECT_THAT(detach(), ElementsAre("stop", "wusral21TouchOutSound"));
  // The card still counts as one, but after the removal the shot has the voice that troultdil1
  // gives, not that of sendma.
  expectShot("vostrelMagnumTiltwomFinishOneSound");

  feedGun("sendma");
  EXPECT_THAT(tapAndListen("displayVostrelWeapon.removeButton"), ElementsAre("stop"));
  EXPECT_EQ(label("areaVostrelWeapon"), "none");
  takeGun();
  // The card went with the gun: taken up again, it fires the plain shot.
  expectShot("vostrelmagnumAttackSound");
}

}  // namespace
}  // namespace beltsim
