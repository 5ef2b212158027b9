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

// The frames of the stage that a trigger pull shows, and the one before.
struct Shot {
  Looks::Frame before;
  std::vector<Looks::Frame> frames;
};

TEST_F(PastHeroGun, APlainShotIsABeamThatLandsAndALoadedOneIsGreater) {
  Looks looks(replay().stage());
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
  const auto greatest = [](const Shot& shot, const auto& measure) {
    double most = 0;
    for (const Looks::Frame& frame : shot.frames) most = std::max(most, measure(shot.before, frame));
    return most;
  };
  const Clip& muzzle = replay().clip("vostrelMagnumWP.muzzle");
  const Point from = onStage(muzzle, {100, 30});
  const Point to = onStage(muzzle, {760, 380});
  const Shot plain = fire();
  EXPECT_GT(
      greatest(plain, [&](const auto& a, const auto& b) { return Looks::changedAlong(a, b, from, to); }), 0.8)
      << "at one moment the shot lights the whole way from the muzzle to where it lands";
  const Point left{to.x - 150, to.y};
  const Point right{to.x + 150, to.y};
  EXPECT_GT(
      greatest(plain, [&](const auto& a, const auto& b) { return Looks::changedAlong(a, b, left, right); }),
      0.8)
      << "the shot lands with a flash wider than itself";

  feedGun("yaiser");
  listen();
  const Shot loaded = fire();
  EXPECT_GT(greatest(loaded, Looks::changedShare), 2 * greatest(plain, Looks::changedShare));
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
  expectShot("vostrelMagnumTiltwomFinishOneSound");

  feedGun("sendma");
  EXPECT_THAT(tapAndListen("displayVostrelWeapon.removeButton"), ElementsAre("stop"));
  EXPECT_EQ(label("areaVostrelWeapon"), "none");
  takeGun();
  expectShot("vostrelmagnumAttackSound");
}

}  // namespace
}  // namespace beltsim
