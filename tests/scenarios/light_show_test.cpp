#include "scenarios/player.h"

namespace beltsim {
namespace {

class LightShow : public testing::Test, protected Player {
 protected:
  LightShow() {
    insert(Side::kLeft, "troultdil1");
    insert(Side::kRight, "meifrogoul");
  }

  static int lengthOf(const std::string& key) {
    return static_cast<int>(bakedLibrary().sound(key + "Class")->samples / (kSampleRate / 1000));
  }
};

TEST_F(LightShow, StrikesOnTheClosingHitAndLastsAsLongAsTheVoices) {
  tap("activeLeftHiddenButton");
  wait(lengthOf("tregroDriverHenshinActiveSound") + lengthOf("troultdil1MeifrogoulHenshinSound") - 1200);
  EXPECT_EQ(label("stageLight.lights"), "none");
  wait(400);
  EXPECT_EQ(label("stageLight.lights"), "active");
  wait(700 + lengthOf("tregroEndHenshinSound"));
  EXPECT_EQ(label("stageLight.show"), "none");
  wait(300);
  EXPECT_EQ(label("stageLight.show"), "unactive");
  EXPECT_TRUE(comesToRest());
}

TEST_F(LightShow, GoesOutWhenOnlyALoopIsLeft) {
  tap("activeLeftHiddenButton");
  wait(500);
  tapAndListen("activeLeftHiddenButton");
  EXPECT_EQ(label("stageLight.show"), "unactive");
}

}  // namespace
}  // namespace beltsim
