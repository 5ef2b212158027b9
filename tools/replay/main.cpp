#include <iostream>
#include <string>

#include "replay/replay.h"

int main() {
  try {
    const beltsim::Library library(beltsim::Pack::read(beltsim::linkedPackBytes()));
    beltsim::Replay replay(library);
    for (std::string line; std::getline(std::cin, line);) std::cout << replay.answer(line) << std::flush;
    return 0;
  } catch (const std::exception& error) {
    std::cerr << error.what() << '\n';
    return 1;
  }
}
