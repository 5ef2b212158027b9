#pragma once

#include <string>
#include <vector>

#include "display/virtual_display.h"
#include "runtime/library.h"

namespace beltsim {

// A line of the table: a figure, what the machine takes with none of our work in it, and the most allowed.
struct Result {
  std::string what;
  std::string unit;
  double figure;
  double floor;
  double target;
  std::string note;
};

using Results = std::vector<Result>;

struct Rig {
  const VirtualDisplay& display;
  const Library& library;
};

// process_measurements.cpp
Results measureStart(const Rig& rig);
Results measureStillScreen(const Rig& rig);
// Of this process, so it must come before anything else that plays.
Results measureMemory(const Rig& rig);

// flood_measurements.cpp: how long the effects of a flood of taps take to clear.
Results measureFlood(const Rig& rig);

// limit_measurements.cpp: under a limit on its address space (`ulimit -v`), the program either shows a
// card page whole or refuses to start, in a line that says why.
Results measureLimits(const Rig& rig);

// sound_measurements.cpp
Results measureSound(const Rig& rig);

// frame_measurements.cpp
Results measureOpenings(const Rig& rig);
Results measureFrames(const Rig& rig);

// A figure for a note.
std::string inWords(double figure);

}  // namespace beltsim
