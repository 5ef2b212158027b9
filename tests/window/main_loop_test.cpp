#include "app/main_loop.h"

#include <gtest/gtest.h>

#include <array>
#include <atomic>
#include <cstdlib>
#include <thread>

#include "backends/virtual/virtual_clock.h"
#include "display/virtual_display.h"
#include "scenarios/player.h"
#include "support/eventually.h"

namespace beltsim {
namespace {

using namespace std::chrono_literals;

constexpr Time kFrame = std::chrono::duration_cast<Time>(1s) / kFramesPerSecond;

void openWindowsOn(const VirtualDisplay& display) {
  setenv("DISPLAY", display.name().c_str(), 1);
  setenv("SDL_VIDEODRIVER", "x11", 1);
  setenv("SDL_RENDER_DRIVER", "software", 1);
}

// The loop paints a picture only when it differs from the one on the screen, so a screen at rest costs
// nothing. The player moves the game's time; the loop's own clock stands still, so the loop never sleeps.
TEST(MainLoop, PaintsEachChangeOnceAndAStillScreenNever) {
  const VirtualDisplay display;
  openWindowsOn(display);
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

// Turns a loop frame by frame, the game's time and the loop's clock in step. Between turns the background
// has a little real time, and the decodings under way come to an end, as they would during a frame.
class SteppedLoop {
 public:
  SteppedLoop(Player& player, Window& window, DecoderTools decoding, const std::atomic<int>& decodingNow)
      : player_(player),
        loop_(player.replay().stage(), window, clock_, std::move(decoding)),
        decodingNow_(decodingNow) {}

  void run(Time span) {
    for (const Time end = clock_.now() + span; clock_.now() < end;) {
      player_.waitFrames(1);
      clock_.set(clock_.now() + kFrame);
      ASSERT_TRUE(loop_.turn(clock_.now()));
      std::this_thread::sleep_for(5ms);
      // Not a wait for a result: the limit only keeps a stuck decoding from holding the test up.
      eventually([this] { return decodingNow_ == 0; });
    }
  }
  // Turns without moving the clock: what is under way may still come in, but nothing is tried again.
  void turn() { ASSERT_TRUE(loop_.turn(clock_.now())); }

  MainLoop& loop() { return loop_; }

 private:
  Player& player_;
  VirtualClock clock_;
  MainLoop loop_;
  const std::atomic<int>& decodingNow_;
};

// A picture short of memory, whatever libwebp calls it, is not asked for again each frame, and the screen
// is painted no more for it.
TEST(MainLoop, AStillScreenWhosePictureStaysShortPaintsAtMostAFrameASecond) {
  const VirtualDisplay display;
  openWindowsOn(display);
  Window window;
  Player player;
  ASSERT_TRUE(player.comesToRest());
  Scene scene;
  player.replay().stage().draw(scene);
  ASSERT_FALSE(scene.empty());
  // The backdrop, which covers the whole window.
  const std::uint8_t* const shortOne = scene.front().picture->webp.data();
  std::atomic<int> tries = 0;
  std::atomic<int> decodingNow = 0;
  const auto decode = [&](const std::uint8_t* data, std::size_t size, WebPDecoderConfig* config) {
    if (data == shortOne) {
      ++tries;
      return VP8_STATUS_OUT_OF_MEMORY;
    }
    ++decodingNow;
    const VP8StatusCode status = WebPDecode(data, size, config);
    --decodingNow;
    return status;
  };
  SteppedLoop stepped(player, window, {.decodeWebP = decode}, decodingNow);
  stepped.run(1s);

  const std::int64_t painted = stepped.loop().paintCount();
  const int triedBefore = tries;
  constexpr int kSeconds = 20;
  stepped.run(std::chrono::seconds(kSeconds));
  EXPECT_LE(stepped.loop().paintCount() - painted, kSeconds);
  // After a second it is tried every two.
  EXPECT_LE(tries - triedBefore, kSeconds / 2 + 1);
  EXPECT_GE(tries - triedBefore, kSeconds / 4) << "given up on while it is on screen";
}

// A card page at 1,280 x 720, 6 s after it is asked for. Every seventh decoding of `failing` fails, each
// time with the next of libwebp's failures.
Shot cardPageWith(const VirtualDisplay& display, bool isFailing) {
  static constexpr std::array kFailures{VP8_STATUS_OUT_OF_MEMORY,   VP8_STATUS_INVALID_PARAM,
                                        VP8_STATUS_BITSTREAM_ERROR, VP8_STATUS_UNSUPPORTED_FEATURE,
                                        VP8_STATUS_SUSPENDED,       VP8_STATUS_USER_ABORT,
                                        VP8_STATUS_NOT_ENOUGH_DATA};
  std::atomic<int> decodings = 0;
  std::atomic<int> decodingNow = 0;
  const auto decode = [&](const std::uint8_t* data, std::size_t size, WebPDecoderConfig* config) {
    const int number = ++decodings;
    if (isFailing && number % 7 == 0) return kFailures.at(number / 7 % kFailures.size());
    ++decodingNow;
    const VP8StatusCode status = WebPDecode(data, size, config);
    --decodingNow;
    return status;
  };
  Window window;
  Player player;
  SteppedLoop stepped(player, window, {.decodeWebP = decode}, decodingNow);
  stepped.run(1s);
  player.tap("selectCardLeft");
  stepped.run(6s);
  stepped.turn();
  Shot page = display.shot();
  if (isFailing) {
    EXPECT_GT(decodings, 7) << "nothing failed";
  }
  return page;
}

TEST(MainLoop, ACardPageIsWholeSixSecondsAfterItOpensThoughEverySeventhDecodingFails) {
  const VirtualDisplay display;
  openWindowsOn(display);
  const Shot whole = cardPageWith(display, false);
  const Shot page = cardPageWith(display, true);
  EXPECT_EQ(difference(page, whole), 0);
}

}  // namespace
}  // namespace beltsim
