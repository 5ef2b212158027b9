#include <iostream>
#include <string>

#include "replay/replay.h"

int main() {
  try {
    const beltsim::Library library(beltsim::Pack::read(beltsim::linkedPackBytes()));
    beltsim::Replay replay(library);
    for (std::string line; std::getline(std::cin, line);) {
      // A script that reads no answers learns nothing, so a failed write ends the run as a failure.
      if (!(std::cout << replay.answer(line) << std::flush)) {
        std::cerr << "The answers cannot be written\n";
        return 1;
      }
    }
    return 0;
  } catch (const std::exception& error) {
    std::cerr << error.what() << '\n';
    return 1;
  }
}
