#include <cstdio>
#include <cstdlib>
#include <set>

#include "app/heap.h"
#include "app/stderr_log.h"
#include "program/measurements.h"

namespace beltsim {
namespace {

constexpr std::pair<std::string_view, Results (*)(const Rig&)> kMeasurements[] = {
    {"start", measureStart}, {"memory", measureMemory},    {"still", measureStillScreen},
    {"sound", measureSound}, {"opening", measureOpenings}, {"frames", measureFrames}};

void print(const Result& result) {
  std::printf("%-42s %7.1f %7.1f %7.1f %-3s %-6s %s\n", result.what.c_str(), result.figure, result.floor,
              result.target, result.unit.c_str(), result.figure <= result.target ? "met" : "MISSED",
              result.note.c_str());
  std::fflush(stdout);
}

void run(const std::set<std::string_view>& chosen) {
  const VirtualDisplay display;
  setenv("DISPLAY", display.name().c_str(), 1);
  setenv("SDL_VIDEODRIVER", "x11", 1);
  setenv("SDL_AUDIODRIVER", "dummy", 1);
  setenv("no_proxy", "*", 1);
  const Library library(Pack::read(linkedPackBytes()));

  std::printf("%-42s %7s %7s %7s\n", "1280x720, Xvfb", "figure", "floor", "target");
  for (const auto& [name, measure] : kMeasurements) {
    if (!chosen.empty() && !chosen.contains(name)) continue;
    for (const Result& result : measure({display, library})) print(result);
  }
}

}  // namespace

std::string inWords(double figure) {
  char text[32];
  std::snprintf(text, sizeof text, "%.1f", figure);
  return text;
}

}  // namespace beltsim

int main(int count, char** arguments) {
  beltsim::prepareHeap();
  beltsim::StderrLog log;
  return log.guard("",
                   [&] {
                     beltsim::run({arguments + 1, arguments + count});
                   })
             ? EXIT_SUCCESS
             : EXIT_FAILURE;
}
