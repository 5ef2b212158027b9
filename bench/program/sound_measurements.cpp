#include <random>

#include "program/game.h"
#include "program/measurements.h"
#include "program/shows.h"
#include "program/sound_card.h"

namespace beltsim {
namespace {

using Milliseconds = std::chrono::duration<double, std::milli>;

// By how many samples two rounds of a loop are longer than they should be, to within a block.
std::size_t excessOf(const SoundAsset& loop) {
  Mixer mixer;
  mixer.play(0, loop, 2);
  std::size_t whole = 0;
  for (Block block; !mixer.render(block);) whole += block.size();
  return whole - std::min<std::size_t>(whole, 2 * loop.samples);
}

double longestLoopGap(const Library& library) {
  std::size_t longest = 0;
  for (const SoundAsset& sound : library.pack().sounds) {
    if (sound.key.find("Loop") != std::string_view::npos) longest = std::max(longest, excessOf(sound));
  }
  return 1000.0 * longest / kSampleRate;
}

}  // namespace

// The handle is worked over and over, so each tap falls into a light show. The mixer keeps nothing of a sound
// that has ended: each is decoded as if for the first time.
Results measureSound(const Rig& rig) {
  const Subsystem events(SDL_INIT_EVENTS, "No event queue");
  SoundCard card;
  Game game(rig.library, &card);
  game.play(allShows().back().setUp);
  std::minstd_rand random;  // NOLINT(bugprone-random-generator-seed): every run makes the same pauses
  std::uniform_int_distribution<int> pause(200'000, 300'000);
  for (int taps = 0; taps < 200; ++taps) {
    const Time late = game.wait(std::chrono::microseconds(pause(random)));
    card.expectAnswer(late, [&game] { game.tap("activeLeftHiddenButton"); });
  }

  const double buffer = Milliseconds(SoundCard::bufferTime()).count();
  const auto result = [&](const char* what, const Samples& samples, double target) {
    return Result{what,
                  "ms",
                  samples.p99(),
                  buffer,
                  target,
                  "median " + inWords(samples.median()) + " of " + std::to_string(samples.count()) +
                      "; floor: a mixer buffer"};
  };
  return {result("tap to first sample, p99", card.answers(), 30),
          result("gap in a chain, p99", card.gaps(), 25),
          {"gap in a loop, worst", "ms", longestLoopGap(rig.library), 0, 0, ""}};
}

}  // namespace beltsim
