/*
 * Measures start-up, the cost of a still screen and memory. Start-up and processor time are taken
 * from child processes on the virtual display, with the bare window as the floor. Memory and
 * painted frames are taken from a Game in this process. Whether a window is up is read from the
 * display's pixels, so the programs need not report anything.
 */
#include <unistd.h>

#include <ctime>
#include <fstream>
#include <thread>

#include "backends/sdl/speaker.h"
#include "program/measurements.h"
#include "program/shows.h"
#include "program/tours.h"

namespace beltsim {
namespace {

using namespace std::chrono_literals;

// The point serves twice: it is clicked, and its pixel tells a lit screen from a black one.
constexpr Point kPlayButton{1024, 800};
// The hints on a new screen have run out by then.
constexpr Time kSettling = 15s;

void awaitScreen(const VirtualDisplay& display, bool isLit) {
  while ((display.shot({kPlayButton.x, kPlayButton.y, 2, 2}).front() != 0) != isLit) {
    std::this_thread::sleep_for(1ms);
  }
}

Time timeToFirstFrame(const VirtualDisplay& display, const char* program) {
  // The window of the run before must have gone, or its pixels would end the timing at once.
  awaitScreen(display, false);
  // Declared outside the timed work, so that ending the process is not counted.
  std::optional<Process> process;
  return timeOf([&] {
    process.emplace(std::vector<std::string>{program});
    awaitScreen(display, true);
  });
}

// The field is given with its colon, as the file is read word by word. The kernel counts in units
// of 1024 bytes: 250,000 of them come out as 256 MB. A field that is not found gives 0.
double megabytes(pid_t process, std::string_view field) {
  std::ifstream status("/proc/" + std::to_string(process) + "/status");
  for (std::string word; status >> word && word != field;) {
  }
  double kibibytes = 0;
  status >> kibibytes;
  return kibibytes * 1024 / 1e6;
}

// The process clock adds up the time of all its threads: 0.1 s used in the 5 s watched gives 2
// percent.
double percentOfCore(pid_t process) {
  constexpr auto kWatch = 5s;
  clockid_t clock{};
  clock_getcpuclockid(process, &clock);
  const auto used = [clock] {
    timespec time{};
    clock_gettime(clock, &time);
    return std::chrono::seconds(time.tv_sec) + Time(time.tv_nsec);
  };
  const Time before = used();
  std::this_thread::sleep_for(kWatch);
  return 100.0 * (used() - before) / kWatch;
}

void playEverySound(const Library& library) {
  Mixer mixer;
  std::array<float, Speaker::kBufferSamples> buffer;
  for (const SoundAsset& sound : library.pack().sounds) {
    // Each sound is rendered to its end before the next begins, so the id 0 can be used again. The
    // output is discarded.
    mixer.play(0, sound, 1);
    while (!mixer.takeEnded()) mixer.render(buffer);
  }
}

}  // namespace

Results measureStart(const Rig& rig) {
  Samples program;
  Samples bare;
  for (int run = 0; run < 15; ++run) {
    // The two programs take turns, so a slow spell of the machine weighs on both medians.
    bare.add(timeToFirstFrame(rig.display, BELTSIM_BARE_WINDOW));
    program.add(timeToFirstFrame(rig.display, BELTSIM_PROGRAM));
  }
  return {{"start to first frame, median", "ms", program.median(), bare.median(), 1.5 * bare.median(),
           "floor: a bare window"}};
}

Results measureStillScreen(const Rig& rig) {
  const auto restingCost = [&](const char* program) {
    const Process process({program});
    std::this_thread::sleep_for(4s);
    rig.display.click(kPlayButton);
    std::this_thread::sleep_for(kSettling);
    return percentOfCore(process.id());
  };
  Results results{{"a still screen, processor", "%", restingCost(BELTSIM_PROGRAM),
                   restingCost(BELTSIM_BARE_WINDOW), 2, "of one core"}};

  Game game(rig.library);
  // The minute below passes on the jumping clock and takes only as long as its turns do. One
  // painted frame is enough to miss the target of 0.
  game.hurry(true);
  game.wait(kSettling);
  game.takeFrames();
  game.wait(60s);
  results.push_back({"a still screen, frames painted", "", static_cast<double>(game.takeFrames().count()), 0,
                     0, "in a minute"});
  return results;
}

Results measureMemory(const Rig& rig) {
  const double bare = [&] {
    awaitScreen(rig.display, false);
    const Process process({BELTSIM_BARE_WINDOW});
    awaitScreen(rig.display, true);
    return megabytes(process.id(), "VmRSS:");
  }();

  Game game(rig.library);
  game.hurry(true);
  // The tour comes first because it starts from the screen a new game stands on; the shows can
  // start from any.
  tourPages(game);
  for (const Show& show : allShows()) game.play(show.setUp + " " + show.performance);
  playEverySound(rig.library);
  // Read while the game still exists, so that everything it holds is counted.
  return {{"memory after every page, screen and sound", "MB", megabytes(getpid(), "VmRSS:"), bare, bare + 150,
           "resident; " + inWords(megabytes(getpid(), "VmHWM:")) + " at the peak"}};
}

}  // namespace beltsim
