#include <chrono>

#include "program/measurements.h"
#include "program/samples.h"
#include "replay/replay.h"

namespace beltsim {

// A finger that never stops: each tap leaves an effect on the stage, and they all end together.
Results measureFlood(const Rig& rig) {
  constexpr int kTaps = 200'000;
  // As the replay tool is driven, on the main belt.
  Replay replay(rig.library);
  replay.answer("wait 4000");
  replay.answer("tap 1024 800");
  replay.answer("wait 3000");
  const Time taps = timeOf([&] {
    for (int tap = 0; tap < kTaps; ++tap) replay.answer("tap 1000 600");
  });
  const Time clearing = timeOf([&] { replay.answer("wait 500"); });
  const double share = static_cast<double>((taps + clearing).count()) / static_cast<double>(taps.count());
  return {{"200,000 taps and their end, to the taps alone", "x", share, 1, 3,
           "taps " + inWords(std::chrono::duration<double, std::milli>(taps).count()) + " ms"}};
}

}  // namespace beltsim
