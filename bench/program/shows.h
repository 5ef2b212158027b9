#pragma once

#include <string>
#include <vector>

namespace beltsim {

// A transformation and a finish, as scripts for Game::play().
struct Show {
  std::string name;
  std::string setUp;  // from any screen
  std::string performance;
};

// Each unit of the main belt with each weapon, and the other belts with their add-ons.
std::vector<Show> allShows();

}  // namespace beltsim
