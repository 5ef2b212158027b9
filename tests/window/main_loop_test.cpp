#include "app/main_loop.h"

#include <gtest/gtest.h>

#include <cstdlib>

#include "backends/virtual/virtual_clock.h"
#include "display/virtual_display.h"
#include "scenarios/player.h"

namespace beltsim {
namespace {

// The loop paints a picture only when it differs from the one on the screen, so a screen at rest costs
// nothing. The player moves the game's time; the loop's own clock stands still, so the loop never sleeps.
TEST(MainLoop, PaintsEachChangeOnceAndAStillScreenNever) {
  const VirtualDisplay display;
  setenv("DISPLAY", display.name().c_str(), 1);
  setenv("SDL_VIDEODRIVER", "x11", 1);
  setenv("SDL_RENDER_DRIVER", "software", 1);
  Window window;
  Player player;
  ASSERT_TRUE(player.comesToRest());
  const VirtualClock sleepless;
  MainLoop loop(player.replay().stage(), window, sleepless);
  const auto turns = [&](int count) {
    for (int turn = 0; turn < count; ++turn) {
      player.waitFrames(1);
      ASSERT_TRUE(loop.turn(sleepless.now()));
    }
  };
  // The window comes up, and the first pictures of it come in.
  turns(10);

  const std::int64_t painted = loop.paintCount();
  turns(60);
  EXPECT_EQ(loop.paintCount(), painted);

  player.replay().press(player.replay().pointOn("selectCardLeft"));
  turns(30);
  EXPECT_EQ(loop.paintCount(), painted + 1);
}

}  // namespace
}  // namespace beltsim
