#pragma once

#include <string_view>
#include <vector>

namespace beltsim {

// A card before it has voices.
struct ListedCard {
  std::string_view name;
  std::string_view base;
  std::string_view cardType;
  std::string_view originType;
  std::string_view voiceStem;  // what the names of its voices are built from
};

// Every card, in catalogue order.
std::vector<ListedCard> listCards();

}  // namespace beltsim
