#include <algorithm>
#include <chrono>
#include <filesystem>
#include <stdexcept>
#include <string>

#include <unistd.h>

#include "program/measurements.h"
#include "program/samples.h"
#include "replay/replay.h"

namespace beltsim {
namespace {

// As the replay tool is driven, on the main belt.
void openMainBelt(Replay& replay) {
  replay.answer("wait 4000");
  replay.answer("tap 1024 800");
  replay.answer("wait 3000");
}

void say(Replay& replay, const std::string& line) {
  const std::string answer = replay.answer(line);
  if (!answer.ends_with("ok\n")) throw std::runtime_error(line + " was answered " + answer);
}

// The shortest of a few shots of the stage, in milliseconds, taken with no time passing after the taps.
double shotAfter(const Rig& rig, int taps) {
  constexpr int kShots = 3;
  Replay replay(rig.library);
  openMainBelt(replay);
  for (int tap = 0; tap < taps; ++tap) replay.answer("tap 1000 600");
  const std::filesystem::path file =
      std::filesystem::temp_directory_path() / ("beltsim-flood-" + std::to_string(getpid()) + ".png");
  Time shortest = Time::max();
  for (int shot = 0; shot < kShots; ++shot) {
    shortest = std::min(shortest, timeOf([&] { say(replay, "shot " + file.string()); }));
  }
  std::filesystem::remove(file);
  return std::chrono::duration<double, std::milli>(shortest).count();
}

}  // namespace

// A finger that never stops: each tap leaves an effect on the stage, and they all end together. What is left
// to draw right after a flood costs no more than what a few quick taps leave.
Results measureFlood(const Rig& rig) {
  constexpr int kTaps = 200'000;
  Replay replay(rig.library);
  openMainBelt(replay);
  const Time taps = timeOf([&] {
    for (int tap = 0; tap < kTaps; ++tap) replay.answer("tap 1000 600");
  });
  const Time clearing = timeOf([&] { replay.answer("wait 500"); });
  const double share = static_cast<double>((taps + clearing).count()) / static_cast<double>(taps.count());

  const double afterFew = shotAfter(rig, 20);
  const double afterFlood = shotAfter(rig, 20'000);
  return {{"200,000 taps and their end, to the taps alone", "x", share, 1, 3,
           "taps " + inWords(std::chrono::duration<double, std::milli>(taps).count()) + " ms"},
          {"a shot after 20,000 taps, to one after 20", "x", afterFlood / afterFew, 1, 3,
           inWords(afterFlood) + " ms and " + inWords(afterFew) + " ms"}};
}

}  // namespace beltsim
