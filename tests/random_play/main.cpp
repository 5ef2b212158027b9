// random-play FIRST-SEED GAMES STEPS
//
// Plays that many games of that many steps, with one seed after another. Each game runs in a process of its
// own, so that even after a crash or a leak its script can be printed for beltsim-replay.

#include <sys/wait.h>
#include <unistd.h>

#include <array>
#include <cstdio>
#include <cstdlib>
#include <iostream>

#include "random_play/random_player.h"
#include "runtime/text.h"

namespace beltsim {
namespace {

int playGame(const Library& library, int seed, int steps, int scriptPipe) {
  try {
    RandomPlayer player(library, seed,
                        [scriptPipe](const std::string& line) { dprintf(scriptPipe, "%s\n", line.c_str()); });
    for (int step = 0; step < steps; ++step) player.step();
    player.findWayBack();
    return EXIT_SUCCESS;
  } catch (const std::exception& fault) {
    std::cerr << fault.what() << '\n';
    return EXIT_FAILURE;
  }
}

std::string readToEnd(int file) {
  std::string text;
  std::array<char, 4096> buffer{};
  for (ssize_t size = 0; (size = read(file, buffer.data(), buffer.size())) > 0;) {
    text.append(buffer.data(), size);
  }
  return text;
}

bool survivesGame(const Library& library, int seed, int steps) {
  std::array<int, 2> ends{};
  if (pipe(ends.data()) != 0) return false;
  const pid_t game = fork();
  if (game == 0) std::exit(playGame(library, seed, steps, ends[1]));
  close(ends[1]);
  const std::string script = readToEnd(ends[0]);
  close(ends[0]);
  int status = 0;
  if (game > 0 && waitpid(game, &status, 0) == game && status == 0) return true;
  std::cerr << "The game with seed " << seed << " failed. Its script is on standard output.\n";
  std::cout << script;
  return false;
}

}  // namespace
}  // namespace beltsim

int main(int argc, char** argv) {
  using namespace beltsim;
  const auto argument = [&](int index) { return argc == 4 ? parseNumber<int>(argv[index]) : std::nullopt; };
  const auto firstSeed = argument(1);
  const auto games = argument(2);
  const auto steps = argument(3);
  if (!firstSeed || !games || !steps) {
    std::cerr << "usage: random-play FIRST-SEED GAMES STEPS\n";
    return EXIT_FAILURE;
  }
  const Library library(Pack::read(linkedPackBytes()));
  for (int game = 0; game < *games; ++game) {
    if (!survivesGame(library, *firstSeed + game, *steps)) return EXIT_FAILURE;
  }
  std::cout << *games << " games of " << *steps << " steps played without a fault\n";
  return EXIT_SUCCESS;
}
