#pragma once

#include <string_view>
#include <vector>

namespace beltsim {

// The naming rules of every unit tell these kinds of pair apart.
enum class PairKind { kCreature, kNumberTen, kCosmic, kSpecial, kHero };

// A best match before it has voices.
struct ListedPair {
  std::string_view name;
  std::string_view form;  // what the names of its voices are built from
  PairKind kind;
};

// The best matches of the plain belt, in table order.
std::vector<ListedPair> listPairs();

// The best matches that only the tregroufestulsain unit's burst mode knows.
std::vector<ListedPair> listBurstPairs();

}  // namespace beltsim
