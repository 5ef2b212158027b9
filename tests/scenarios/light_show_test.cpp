/*
 * Plays one pair's transformation and reads the stage labels at chosen moments, to pin when the
 * light show starts and what ends it. The fixture inserts both cards before each test, so the
 * first tap or pull opens a full belt.
 */
#include "scenarios/player.h"

namespace beltsim {
namespace {

class LightShow : public testing::Test, protected Player {
 protected:
  LightShow() { insertPair("troultdil1", "meifrogoul"); }
};

TEST_F(LightShow, StrikesOnTheClosingHitAndLastsAsLongAsTheVoices) {
  tap("activeLeftHiddenButton");
  // This stops 1200 before the end of the second voice, and the next wait 800 before it, so the
  // lights must strike in between.
  wait(lengthOf("tregroDriverHenshinActiveSound") + lengthOf("troultdil1MeifrogoulHenshinSound") - 1200);
  EXPECT_EQ(label("stageLight.lights"), "none");
  wait(400);
  EXPECT_EQ(label("stageLight.lights"), "active");
  // From 800 before the end of the second voice this leads to 100 before the end of the third; 300
  // more is 200 past it.
  wait(700 + lengthOf("tregroEndHenshinSound"));
  EXPECT_EQ(label("stageLight.show"), "none");
  wait(300);
  EXPECT_EQ(label("stageLight.show"), "unactive");
  EXPECT_EQ(label("pullHint"), "close");
  EXPECT_TRUE(comesToRest());
}

TEST_F(LightShow, GoesOutWhenAnotherVoiceCutsItOff) {
  tap("activeLeftHiddenButton");
  wait(500);
  tap("displayHenshinWeapon");
  tap("menuItemRakplouzuk");
  wait(100);
  EXPECT_EQ(label("stageLight.show"), "unactive");
}

TEST_F(LightShow, LeavesTheHallLitUnderACrestOfBothCardsUntilANewCardComes) {
  pull();
  EXPECT_EQ(label("hall"), "active");
  EXPECT_EQ(shownIn("logoLeft"), "logo_troultdil1");
  EXPECT_EQ(shownIn("logoRight"), "logo_meifrogoul");
  tap("selectCardLeft.removeButton");
  insert(Side::kLeft, "teben");
  EXPECT_EQ(label("hall"), "none");
}

}  // namespace
}  // namespace beltsim
