#include <gmock/gmock.h>
#include <unistd.h>

#include <algorithm>
#include <csignal>
#include <filesystem>
#include <fstream>
#include <iterator>

#include "support/eventually.h"
#include "window/virtual_display.h"

namespace beltsim {
namespace {

using testing::ElementsAre;
using testing::IsEmpty;
using testing::StartsWith;

constexpr Point kPlayButton{1024, 800};

bool isLit(const Shot& shot) { return std::ranges::any_of(shot, std::identity()); }

// The real program on a display of its own, with a file for a speaker.
class ProgramTest : public testing::Test {
 protected:
  ~ProgramTest() override {
    program.reset();
    std::filesystem::remove(soundFile);
  }

  void launch(const std::vector<std::string>& changes) {
    std::vector<std::string> environment{
        "DISPLAY=" + display.name(), "WAYLAND_DISPLAY=none",           "SDL_VIDEODRIVER",
        "SDL_AUDIODRIVER=disk",      "SDL_DISKAUDIOFILE=" + soundFile, "no_proxy=*"};
    environment.insert(environment.end(), changes.begin(), changes.end());
    program.emplace(std::vector<std::string>{BELTSIM_PROGRAM}, environment);
  }

  bool showsStartScreen() {
    return eventually([this] { return isLit(display.shot()) || !program->isRunning(); }) &&
           program->isRunning();
  }

  bool hasSounded() const {
    std::ifstream file(soundFile, std::ios::binary);
    return std::any_of(std::istreambuf_iterator<char>(file), {}, std::identity());
  }

  // The button ignores clicks during its intro. The start screen is silent, and the belt is not.
  bool reachesMainBelt() {
    return eventually([this] {
      display.click(kPlayButton);
      return hasSounded();
    });
  }

  const std::string soundFile = testing::TempDir() + "beltsim-sound-" + std::to_string(getpid());
  VirtualDisplay display;
  std::optional<Process> program;
};

TEST_F(ProgramTest, ThePlayButtonLeadsToTheBeltAndSigtermEndsIt) {
  launch({});
  ASSERT_TRUE(showsStartScreen());
  const Shot startScreen = display.shot();
  EXPECT_FALSE(hasSounded());

  ASSERT_TRUE(reachesMainBelt());
  EXPECT_TRUE(eventually([&] { return difference(display.shot(), startScreen) > 0.1; }));

  program->signal(SIGTERM);
  EXPECT_EQ(program->awaitExit(), 0);
  EXPECT_THAT(program->lines(), IsEmpty());
}

TEST_F(ProgramTest, ANarrowerWindowShowsTheStageBetweenBars) {
  launch({});
  ASSERT_TRUE(showsStartScreen());
  display.drive({"search", "--name", "^Belt Simulator$", "windowsize", "640", "720"});
  // In the left half of the screen the stage now reaches from a quarter to three quarters of the height.
  EXPECT_TRUE(eventually([this] {
    return !isLit(display.shot({0, 0, 1024, 288})) && isLit(display.shot({0, 288, 1024, 576})) &&
           !isLit(display.shot({0, 864, 1024, 288}));
  }));
}

TEST_F(ProgramTest, WithoutASoundDeviceItSaysSoAndRunsUntilSigint) {
  // This driver is the one that complains most when it finds nothing.
  launch({"SDL_AUDIODRIVER=alsa", "AUDIODEV=missing"});
  ASSERT_TRUE(showsStartScreen());
  program->signal(SIGINT);
  EXPECT_EQ(program->awaitExit(), 0);
  EXPECT_THAT(program->lines(), ElementsAre(StartsWith("No sound device")));
}

TEST_F(ProgramTest, WithoutADisplayItSaysSoAndFails) {
  for (const char* driver : {"SDL_VIDEODRIVER=x11,wayland,offscreen", "SDL_VIDEODRIVER=x11"}) {
    launch({"DISPLAY", driver});
    EXPECT_EQ(program->awaitExit(), 1) << driver;
    EXPECT_THAT(program->lines(), ElementsAre(StartsWith("No display"))) << driver;
  }
}

}  // namespace

}  // namespace beltsim
