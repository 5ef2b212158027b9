#include <algorithm>
#include <csignal>
#include <optional>
#include <string>
#include <thread>

#include "program/measurements.h"
#include "replay/replay.h"

namespace beltsim {
namespace {

using namespace std::chrono_literals;

constexpr Point kPlayButton{1024, 800};
constexpr std::string_view kCardButton = "selectCardLeft.activeButton";
constexpr int kMegabyte = 1024;  // in the kilobytes of `ulimit -v`
// Every 25 MB, and a limit that ends each way.
constexpr int kLimits[] = {700, 725, 750, 775, 800, 825, 850, 875, 900, 925, 950, 975, 1000, 1024};
// The hints and the glows of a page come and go; missing pictures leave far more than this.
constexpr double kMostDifference = 0.005;

template <typename Condition>
bool within(Time span, Condition&& condition) {
  for (const auto end = std::chrono::steady_clock::now() + span; !condition();) {
    if (std::chrono::steady_clock::now() > end) return false;
    std::this_thread::sleep_for(50ms);
  }
  return true;
}

struct Outcome {
  std::optional<Shot> page;  // none if it did not start
  std::vector<std::string> lines;
};

// The first card page, as the program shows it under a limit on its address space, if there is one.
Outcome openCardPage(const VirtualDisplay& display, Point cardButton, std::optional<int> megabytes) {
  std::vector<std::string> command{BELTSIM_PROGRAM};
  if (megabytes) {
    command = {"sh", "-c", "ulimit -v " + std::to_string(*megabytes * kMegabyte) + " && exec \"$0\"",
               BELTSIM_PROGRAM};
  }
  Process program(command);
  const auto isLit = [&display] { return std::ranges::any_of(display.shot(), std::identity()); };
  if (!within(20s, [&] { return isLit() || !program.isRunning(); }) || !program.isRunning()) {
    program.awaitExit();
    return {std::nullopt, program.lines()};
  }
  // The button ignores clicks during its intro.
  const Shot startScreen = display.shot();
  within(20s, [&] {
    display.click(kPlayButton);
    return difference(display.shot(), startScreen) > 0.1;
  });
  std::this_thread::sleep_for(2s);
  display.click(cardButton);
  std::this_thread::sleep_for(4s);
  Outcome outcome{display.shot(), {}};
  program.signal(SIGTERM);
  program.awaitExit();
  outcome.lines = program.lines();
  // Its window has gone before the next one opens.
  within(10s, [&] { return !isLit(); });
  return outcome;
}

}  // namespace

Results measureLimits(const Rig& rig) {
  Replay guide(rig.library);
  guide.answer("wait 4000");
  guide.tap(kPlayButton);
  guide.answer("wait 3000");
  const Point cardButton = guide.pointOn(kCardButton);

  const Outcome unlimited = openCardPage(rig.display, cardButton, std::nullopt);
  if (!unlimited.page) throw std::runtime_error("the program does not start without a limit");
  int lost = 0;
  std::optional<int> leastWhole;
  std::optional<int> mostRefused;
  for (const int megabytes : kLimits) {
    const Outcome outcome = openCardPage(rig.display, cardButton, megabytes);
    const bool isRefused = !outcome.page && outcome.lines.size() == 1 &&
                           outcome.lines.front().starts_with("Too little memory to start");
    const bool isWhole = outcome.page && difference(*outcome.page, *unlimited.page) < kMostDifference;
    if (isWhole && !leastWhole) leastWhole = megabytes;
    if (isRefused) mostRefused = megabytes;
    if (!isWhole && !isRefused) ++lost;
  }
  const auto named = [](std::optional<int> megabytes) {
    return megabytes ? std::to_string(*megabytes) + " MB" : std::string("none");
  };
  return {{"limits from 700 MB to 1 GB with pictures lost", "", static_cast<double>(lost), 0, 0,
           "of " + std::to_string(std::size(kLimits)) + "; refused up to " + named(mostRefused) +
               ", whole from " + named(leastWhole)}};
}

}  // namespace beltsim
