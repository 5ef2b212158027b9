/*
 * Runs the measurements named on the command line, or all of them, and prints a table of figures
 * against their targets. run() sets up a virtual display, the environment and the library that the
 * measurements share through Rig; print() writes and judges each row. The number of missed targets
 * decides the exit status.
 */
#include <cstdio>
#include <cstdlib>
#include <set>

#include "app/heap.h"
#include "app/stderr_log.h"
#include "program/measurements.h"

namespace beltsim {
namespace {

// This is also the order of running, whatever order the names are given in. Memory stands before
// the others that play in this process; start may precede it, as it only launches other programs.
constexpr std::pair<std::string_view, Results (*)(const Rig&)> kMeasurements[] = {
    {"start", measureStart}, {"memory", measureMemory},    {"still", measureStillScreen},
    {"sound", measureSound}, {"opening", measureOpenings}, {"frames", measureFrames},
    {"flood", measureFlood}, {"limits", measureLimits}};

// Gives whether the figure met its target.
bool print(const Result& result) {
  // A figure equal to its target meets it, so a target of 0 can be met.
  const bool isMet = result.figure <= result.target;
  std::printf("%-42s %7.1f %7.1f %7.1f %-3s %-6s %s\n", result.what.c_str(), result.figure, result.floor,
              result.target, result.unit.c_str(), isMet ? "met" : "MISSED", result.note.c_str());
  // Without this, rows sent to a pipe or file would wait in the buffer while later measurements
  // run.
  std::fflush(stdout);
  return isMet;
}

// Gives how many figures missed their targets.
int run(const std::set<std::string_view>& chosen) {
  const VirtualDisplay display;
  // Set before anything opens a window, since SDL reads these here and launched programs inherit
  // them.
  setenv("DISPLAY", display.name().c_str(), 1);
  setenv("SDL_VIDEODRIVER", "x11", 1);
  setenv("SDL_AUDIODRIVER", "dummy", 1);
  setenv("no_proxy", "*", 1);
  const Library library(Pack::read(linkedPackBytes()));

  std::printf("%-42s %7s %7s %7s\n", "1280x720, Xvfb", "figure", "floor", "target");
  int missed = 0;
  for (const auto& [name, measure] : kMeasurements) {
    if (!chosen.empty() && !chosen.contains(name)) continue;
    for (const Result& result : measure({display, library})) missed += print(result) ? 0 : 1;
  }
  return missed;
}

}  // namespace

std::string inWords(double figure) {
  char text[32];
  std::snprintf(text, sizeof text, "%.1f", figure);
  return text;
}

}  // namespace beltsim

// Fails when a measurement fails or a figure misses its target, so that a script can stop on it.
int main(int count, char** arguments) {
  beltsim::prepareHeap();
  beltsim::StderrLog log;
  int missed = 0;
  const bool isMeasured = log.guard("", [&] { missed = beltsim::run({arguments + 1, arguments + count}); });
  if (missed > 0) std::printf("%d %s missed\n", missed, missed == 1 ? "target was" : "targets were");
  // `missed` stays 0 when run() throws, so it cannot tell success by itself.
  return isMeasured && missed == 0 ? EXIT_SUCCESS : EXIT_FAILURE;
}
