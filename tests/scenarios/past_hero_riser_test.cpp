/*
 * Plays the riser add-on on the past-hero belt in both orders: the card pushed before the riser
 * goes in, and the riser in before the card. A tap on kToggle moves the riser in or out, and a tap
 * on kFace pushes the card. With both in, the belt transforms, after which buttonAttack arms an
 * attack and areaRotate strikes it. The fixture attaches the add-on to the screen that its base
 * has entered.
 */
#include "scenarios/past_hero_player.h"

namespace beltsim {
namespace {

using testing::Contains;
using testing::ElementsAre;
using testing::IsEmpty;

constexpr std::string_view kToggle = "areaRiser.activeButton";
constexpr std::string_view kFace = "areaRiser.areaCard.ridecard";
constexpr const char* kPush = "stojelriserPushCardSound";
constexpr const char* kRise = "stojelriserFinalTiltwomRiseSound";
constexpr const char* kEnd = "stojelriserEndHenshinSound";
constexpr const char* kOther = "stojelriserVostrelHenshinOtherSound";
constexpr const char* kHeroArming = "stojelriserVostrelFinalAttackRideSound";
// This loop is started with a count of 999, unlike the 9999 of the other loops here, and
// takeHeard() writes the count as it finds it.
constexpr const char* kArmedLoop = "stojelriserVostrelFinalAttackRideLoopSound x999";
constexpr const char* kAttackEnd = "stojelriserVostrelFinalAttackRideEndSound";
constexpr const char* kOtherAttackEnd = "stojelriserVostrelFinalAttackRideEndOtherSound";

class PastHeroRiser : public testing::Test, protected PastHeroPlayer {
 protected:
  PastHeroRiser() { attach("menuItemStojelriser"); }
};

TEST_F(PastHeroRiser, CardFirstThenRiser) {
  // The second pick replaces the first, so the face must show sendma.
  pick(Side::kLeft, "yaiser");
  pick(Side::kLeft, "sendma");
  EXPECT_EQ(shownIn(kFace), "sendma");
  EXPECT_THAT(tapAndListen("areaRotate"), ElementsAre("stojelriserAttackSound"));
  EXPECT_THAT(tapAndListen(kFace),
              ElementsAre("stop", kPush, kRise, "stojelriserFinalTiltwomRiseLoopSound x9999"));
  EXPECT_THAT(tap(kFace), IsEmpty());
  // The card is in but the riser is out, so there is no transformation yet and nothing to arm.
  EXPECT_THAT(tap("buttonAttack"), IsEmpty());
  EXPECT_EQ(label("finishButton"), "active");
  EXPECT_THAT(tapAndListen("areaRotate"), ElementsAre("stop", "stojelriserBeforeHenshinSound",
                                                      "stojelriserBeforeLoopHenshinSound x9999"));
  EXPECT_THAT(tapAndListen(kToggle),
              ElementsAre("stop", "stojelriserInsertSound", "stojelriserGoGoKorrekreixSound",
                          "stojelriserSendmaFinalNameSound", "vostrelSendmaFNHenshinSound", kEnd));
  EXPECT_EQ(label("areaRotate"), "active");
  EXPECT_THAT(tapAndListen("buttonAttack"), ElementsAre("stop", kHeroArming, kArmedLoop));

  // Out and in again, it stays armed.
  EXPECT_THAT(tapAndListen(kToggle), ElementsAre("stojelriserOutDriverSound"));
  EXPECT_EQ(label("areaRotate"), "none");
  EXPECT_THAT(tapAndListen(kToggle), ElementsAre("stojelriserInsertSound"));
  EXPECT_THAT(tapAndListen("areaRotate"),
              ElementsAre("stop", "stojelriserSendmaFinalAttackSound", kAttackEnd));
  // The attack has used up the arming, so the same tap gives the plain sound again.
  EXPECT_THAT(tapAndListen("areaRotate"), ElementsAre("stojelriserAttackSound"));
}

TEST_F(PastHeroRiser, RiserFirstThenEachKindOfCard) {
  const struct {
    const char* card;
    Heard transformation;
    const char* arming;
    Heard attack;
  } rows[] = {
      {"vostrelEX",
       {"stop", kPush, kRise, "stojelriserVostrelFinalNameSound", "stojelriserVostrelFinalHenshinSound"},
       kHeroArming,
       {"stop", "stojelriserVostrelFinalAttackSound", kAttackEnd}},
      {"krade",
       {"stop", kPush, kRise, "vostrelKradeFinishNameSound", kOther, kEnd},
       kHeroArming,
       {"stop", "vostrelKradeFinishNameSound", kOtherAttackEnd}},
      {"troultdil1",
       {"stop", kPush, kRise, "vostrelTroultdil1NameSound", kOther, kEnd},
       "stojelriserFinalAttackRideSound",
       {"stop", "vostrelTroultdil1NameSound", kOtherAttackEnd}},
  };
  // The riser stays in for all rows, so pushing a card transforms at once, with no further tap on
  // kToggle. Each row strikes its armed attack, which leaves the next one unarmed.
  tapAndListen(kToggle);
  for (const auto& row : rows) {
    SCOPED_TRACE(row.card);
    pick(Side::kLeft, row.card);
    EXPECT_EQ(tapAndListen(kFace), row.transformation);
    EXPECT_EQ(shownIn("areaVostrelForm.hero"), row.card);
    EXPECT_THAT(tapAndListen("buttonAttack"), ElementsAre("stop", row.arming, kArmedLoop));
    EXPECT_EQ(tapAndListen("areaRotate"), row.attack);
  }
}

TEST_F(PastHeroRiser, TheRiseEndsAsTheRiserThenStands) {
  tapAndListen(kToggle);
  pick(Side::kLeft, "sendma");
  // A bare tap leaves the rise under way. The riser then goes out before it ends, and the rise
  // runs into the waiting loop that is heard when a card is pushed with the riser out.
  tap(kFace);
  EXPECT_THAT(tapAndListen(kToggle), Contains("stojelriserFinalTiltwomRiseLoopSound x9999"));
}

TEST_F(PastHeroRiser, TheOutButtonTakesOnlyTheCard) {
  tapAndListen(kToggle);
  pick(Side::kLeft, "sendma");
  tap(kFace);
  EXPECT_THAT(tapAndListen("vostrelriverOut"), ElementsAre("stop", "vostrelriverOutCardSound"));
  EXPECT_EQ(label("areaRiser.areaCard"), "none");
  EXPECT_EQ(label("unitDriver"), "active");
  EXPECT_EQ(label("activeLeftButton"), "active");

  // The gun's card lets it be armed with an empty slot, and the attack then has no voice.
  takeGun();
  feedGun("yaiser");
  EXPECT_THAT(tapAndListen("buttonAttack"), Contains(kArmedLoop));
  // In the rows above, a name or an attack sound of the card's own follows the "stop"; here there
  // is no card to supply one.
  EXPECT_THAT(tapAndListen("areaRotate"), ElementsAre("stop"));
}

}  // namespace
}  // namespace beltsim
