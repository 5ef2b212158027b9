#include <gmock/gmock.h>
#include <unistd.h>

#include <algorithm>
#include <cmath>
#include <csignal>
#include <filesystem>
#include <fstream>
#include <sstream>

#include "backends/sdl/limiter.h"
#include "backends/sdl/recording.h"
#include "display/virtual_display.h"
#include "runtime/audio_device.h"
#include "runtime/sound_factory.h"
#include "scenarios/player.h"
#include "support/checked.h"
#include "support/eventually.h"

namespace beltsim {
namespace {

using testing::ElementsAre;
using testing::IsEmpty;
using testing::StartsWith;

constexpr Point kPlayButton{1024, 800};

bool isLit(const Shot& shot) { return std::ranges::any_of(shot, std::identity()); }

// The mean of all channels, from 0 to 255.
double brightnessOf(const Shot& shot) {
  double sum = 0;
  for (const std::uint32_t pixel : shot) sum += (pixel >> 16 & 0xff) + (pixel >> 8 & 0xff) + (pixel & 0xff);
  return sum / (3.0 * static_cast<double>(shot.size()));
}

// The last 10 ms of a sound that can be told from silence.
std::vector<float> lastPassageOf(const std::string& key) {
  Recording recording(*bakedLibrary().sound(key + std::string(kSoundClassSuffix)));
  std::span<const float> samples = recording.samples(0, recording.length());
  while (std::abs(lastOf(samples)) < 0.02F) samples = samples.first(samples.size() - 1);
  // As the mixer sends it out, turned down by its gain.
  std::vector<float> passage(samples.end() - kSampleRate / 100, samples.end());
  for (float& sample : passage) sample *= kMixGain;
  return passage;
}

// The real program on a display of its own, with a file for a speaker.
class ProgramTest : public testing::Test {
 protected:
  explicit ProgramTest(ScreenSize screen = {}) : display(screen) {}
  ~ProgramTest() override {
    program.reset();
    std::filesystem::remove(soundFile);
  }

  void launch(const std::vector<std::string>& changes, const std::vector<int>& closed = {}) {
    std::vector<std::string> environment{
        "DISPLAY=" + display.name(), "WAYLAND_DISPLAY=none",           "SDL_VIDEODRIVER",
        "SDL_AUDIODRIVER=disk",      "SDL_DISKAUDIOFILE=" + soundFile, "no_proxy=*"};
    environment.insert(environment.end(), changes.begin(), changes.end());
    program.emplace(std::vector<std::string>{BELTSIM_PROGRAM}, environment, closed);
  }

  bool showsStartScreen() {
    return eventually([this] { return isLit(display.shot()) || !program->isRunning(); }) &&
           program->isRunning();
  }

  // Adds to `unheard` what the mixer has put out meanwhile.
  void listen() {
    std::ifstream speaker(soundFile, std::ios::binary);
    speaker.seekg(bytesRead);
    for (Block block; speaker.read(reinterpret_cast<char*>(block.data()), sizeof block);) {
      unheard.insert(unheard.end(), block.begin(), block.end());
      bytesRead += sizeof block;
    }
  }

  bool hasSounded() {
    listen();
    return std::ranges::any_of(unheard, std::identity());
  }

  // Waits until the sound has come out, later than the one that was heard before it.
  bool hears(const std::string& key) {
    const std::vector<float> passage = lastPassageOf(key);
    const auto isAlike = [](float one, float other) { return std::abs(one - other) < 1e-3F; };
    return eventually([&] {
      listen();
      const auto found = std::ranges::search(unheard, passage, isAlike);
      const auto kept = std::min(unheard.size(), passage.size());
      unheard.erase(unheard.begin(), found ? found.end() : unheard.end() - kept);
      return !found.empty();
    });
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
  std::streamoff bytesRead = 0;
  std::vector<float> unheard;
};

TEST_F(ProgramTest, ClicksPlayFromTheStartScreenToAFinishAndSigtermEndsIt) {
  launch({});
  ASSERT_TRUE(showsStartScreen());
  const Shot startScreen = display.shot();
  EXPECT_FALSE(hasSounded());
  ASSERT_TRUE(reachesMainBelt());
  ASSERT_TRUE(hears("tregroDriverSound"));
  EXPECT_TRUE(eventually([&] { return difference(display.shot(), startScreen) > 0.1; }));

  struct Move {
    std::vector<const char*> taps;
    std::vector<const char*> sounds;  // those that play with nothing over them
  };
  const Move moves[] = {
      {{"selectCardLeft.activeButton", "cardGrid.troultdil1", "matchCard", "areaCardLeft.ridecard",
        "areaCardLeft.cardBackside"},
       {"tregroPushCardSound", "troultdil1NameSound", "tregroLeftLoopSound"}},
      {{"areaCardRight.ridecard", "areaCardRight.cardBackside"}, {"tregroRightLoopSound"}},
      {{"activeLeftHiddenButton"},
       {"tregroDriverHenshinActiveSound", "troultdil1MeifrogoulHenshinSound", "tregroEndHenshinSound"}},
      {{"activeRightHiddenButton"}, {"tregroDriverActiveSound", "tregroDriverFinishLoopSound"}},
      {{"activeLeftHiddenButton"}, {"troultdil1MeifrogoalFinishSound", "tregroDriverFinishSound"}},
  };
  // The same game on the virtual back end says where to click.
  Player guide;
  for (const auto& [taps, sounds] : moves) {
    for (const char* path : taps) {
      display.click(guide.replay().pointOn(path));
      guide.tapAndListen(path);
    }
    for (const char* key : sounds) ASSERT_TRUE(hears(key)) << key;
  }

  program->signal(SIGTERM);
  EXPECT_EQ(program->awaitExit(), 0);
  EXPECT_THAT(program->lines(), IsEmpty());
}

// Under the sanitizers, the leak check at the end has its say on the exit code and in the output.
TEST_F(ProgramTest, SigtermEndsItCleanlyWithEitherPainter) {
  for (const char* driver : {"SDL_RENDER_DRIVER=opengl", "SDL_RENDER_DRIVER=software"}) {
    launch({driver});
    ASSERT_TRUE(showsStartScreen()) << driver;
    program->signal(SIGTERM);
    EXPECT_EQ(program->awaitExit(), 0) << driver;
    EXPECT_THAT(program->lines(), IsEmpty()) << driver;
  }
}

TEST_F(ProgramTest, ANarrowerWindowShowsTheStageBetweenDimBars) {
  launch({});
  ASSERT_TRUE(showsStartScreen());
  display.drive({"search", "--name", "^Belt Simulator$", "windowsize", "640", "720"});
  // In the left half of the screen the stage now reaches from a quarter to three quarters of the height, and
  // the bars above and below it carry it on, darker.
  EXPECT_TRUE(eventually([this] {
    const double stage = brightnessOf(display.shot({0, 288, 1024, 576}));
    const double above = brightnessOf(display.shot({0, 0, 1024, 288}));
    const double below = brightnessOf(display.shot({0, 864, 1024, 288}));
    return above > 0 && below > 0 && std::max(above, below) < stage * 0.6;
  }));
}

// A phone on its side, smaller than the window would be.
class SmallScreenTest : public ProgramTest {
 protected:
  SmallScreenTest() : ProgramTest({844, 390}) {}
};

TEST_F(SmallScreenTest, TheWindowOpensOnTheScreenAndItsBarButtonsAct) {
  launch({});
  ASSERT_TRUE(showsStartScreen());
  std::optional<Rect> window;
  ASSERT_TRUE(eventually([&] { return (window = display.windowArea("Belt Simulator")).has_value(); }));
  // As large as fits in the stage's shape, in the middle.
  EXPECT_EQ(*window, (Rect{75, 0, 693, 390}));
  display.showStageIn(*window);

  ASSERT_TRUE(reachesMainBelt());
  ASSERT_TRUE(hears("tregroDriverSound"));
  // Every control, the bar buttons at the stage's sides among them, lies whole on the screen.
  Player guide;
  std::istringstream controls(guide.replay().answer("controls"));
  for (std::string word, path; controls >> word && word == "control";) {
    Rect bounds;
    controls >> path >> bounds.x >> bounds.y >> bounds.width >> bounds.height;
    const Point first = display.toScreen({bounds.x, bounds.y});
    const Point last = display.toScreen({bounds.right(), bounds.bottom()});
    EXPECT_TRUE(first.x >= 0 && first.y >= 0 && last.x <= 844 && last.y <= 390) << path;
  }
  // HELP opens its sheet over the whole stage.
  const Shot mainBelt = display.shot();
  display.click(guide.replay().pointOn("noticeButton"));
  EXPECT_TRUE(eventually([&] { return difference(display.shot(), mainBelt) > 0.3; }));
}

TEST_F(ProgramTest, WithoutASoundDeviceItSaysSoAndRunsUntilSigint) {
  // This driver is the one that complains most when it finds nothing.
  launch({"SDL_AUDIODRIVER=alsa", "AUDIODEV=missing"});
  ASSERT_TRUE(showsStartScreen());
  program->signal(SIGINT);
  EXPECT_EQ(program->awaitExit(), 0);
  EXPECT_THAT(program->lines(), ElementsAre(StartsWith("No sound device")));
}

// A launcher may start it with no standard error. Without a sound device it logs at once, and that line must
// not end up in the connection to the display.
TEST_F(ProgramTest, WithStandardErrorClosedItStillAnswersClicksAndSigterm) {
  launch({"SDL_AUDIODRIVER=alsa", "AUDIODEV=missing"}, {STDERR_FILENO});
  ASSERT_TRUE(showsStartScreen());
  const Shot startScreen = display.shot();
  EXPECT_TRUE(eventually([&] {
    display.click(kPlayButton);
    return difference(display.shot(), startScreen) > 0.1;
  }));
  program->signal(SIGTERM);
  EXPECT_EQ(program->awaitExit(), 0);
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
