
/*
 * Drives the simulator's network probe from refusal to recovery and watches the notice on the
 * stage. Time moves only through runAt(), while the HTTP traffic is real and finishes when it
 * likes. A test therefore moves the clock, waits for the client's wake, and then reads the notice.
 */
#include <gtest/gtest.h>

#include <atomic>

#include "backends/curl/curl_client.h"
#include "backends/virtual/silent_audio.h"
#include "backends/virtual/virtual_clock.h"
#include "curl/loopback_server.h"
#include "shell/simulator.h"
#include "support/eventually.h"

namespace beltsim {
namespace {

using namespace std::chrono_literals;

constexpr std::string_view kAnswer = "HTTP/1.1 204 No Content\r\n\r\n";

class UnreadLog final : public Log {
  void write(std::string_view /*line*/) override {}
};

// The whole simulator over real HTTP, on a clock that the test moves.
class ProbeTest : public testing::Test {
 protected:
  void runAt(Time moment) {
    clock.set(moment);
    simulator.stage().runDue();
  }

  void awaitOutcome() {
    EXPECT_TRUE(eventually([this] { return isWoken.exchange(false); }));
  }

  std::string_view notice() {
    // Pending notices must be delivered first, or the label would still show the earlier state.
    simulator.stage().deliverNotices();
    return simulator.stage().top().child("areaNetwork").currentLabel();
  }

  // The order matters: the simulator uses everything above it and so is built last and destroyed
  // first.
  LoopbackServer server;
  std::atomic<bool> isWoken = false;
  CurlClient http{[this] { isWoken = true; }};
  VirtualClock clock;
  SilentAudio audio{clock};
  UnreadLog log;
  Library library{Pack::read(linkedPackBytes())};
  Simulator simulator{library, {clock, audio, http, log}, {.probeUrl = server.url()}};
};

TEST_F(ProbeTest, ARefusalShowsTheNoticeAndOnlyAnAnswerInTimeHidesIt) {
  EXPECT_EQ(notice(), "none");
  runAt(2000ms);
  awaitOutcome();
  EXPECT_EQ(notice(), "active");

  server.listen();
  runAt(4000ms);
  runAt(6000ms);
  // This request gets no answer, and by 8000 ms the client must have closed it. The answer sent at
  // 8500 ms comes too late to hide the notice.
  server.awaitRequest();
  runAt(8000ms);
  EXPECT_TRUE(server.awaitHangUp());
  runAt(8500ms);
  server.send(kAnswer);
  EXPECT_EQ(notice(), "active");

  runAt(10000ms);
  server.awaitRequest();
  // 1500 ms after the clock reached 10000 ms the request is still open, so its answer counts.
  runAt(11500ms);
  EXPECT_EQ(notice(), "active");
  server.send(kAnswer);
  awaitOutcome();
  EXPECT_EQ(notice(), "none");
}

}  // namespace
}  // namespace beltsim
