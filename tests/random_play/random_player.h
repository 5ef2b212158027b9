#pragma once

#include <cstdint>
#include <functional>
#include <random>
#include <string>
#include <string_view>

#include "replay/replay.h"

namespace beltsim {

// Plays like a small child: taps, presses and releases on controls and on nothing, at any moment. It does
// everything through the replay protocol, so the lines that it reports are a script for beltsim-replay.
// A fault is thrown as std::runtime_error.
class RandomPlayer {
 public:
  using LineListener = std::function<void(const std::string& line)>;

  RandomPlayer(const Library& library, std::uint64_t seed, LineListener onLine);

  // One random action. Fails at an error in the log, or when something has grown past its bound.
  void step();
  // Fails unless taps lead from here to a transformation on the main belt. On the main screen it does without
  // the belt switch, which would mend any state.
  void findWayBack();

 private:
  std::string say(const std::string& line);
  bool tryTap(std::string_view path);
  std::string mustTap(std::string_view path);

  int below(int bound) { return static_cast<int>(random_() % static_cast<std::uint64_t>(bound)); }
  Point pointIn(const Rect& bounds);
  Point pointOnControl();
  int randomWait();
  void checkBounds();

  std::mt19937_64 random_;
  LineListener onLine_;
  Replay replay_;
  std::size_t heapAtStart_;
  Point lastPoint_;
};

}  // namespace beltsim
