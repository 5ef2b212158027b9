// The library must hold all that the code and the tables name, and nothing else.

#include <filesystem>
#include <fstream>
#include <set>

#include "catalogue/card_backs.h"
#include "scenarios/player.h"
#include "shell/simulator_root.h"

namespace beltsim {
namespace {

using Names = std::set<std::string, std::less<>>;

// The string literals of the layers that ask the library for things by name.
Names literalsInTheCode() {
  // The whole text of each source is cut at its double quotes, so include paths and log texts land
  // in the set too. That does no harm, since the tests ask only whether a name they know is among
  // them.
  Names literals;
  for (const char* layer : {"shell", "state", "menu", "devices", "driver", "runtime"}) {
    for (const auto& file :
         std::filesystem::recursive_directory_iterator(std::filesystem::path(BELTSIM_SOURCES) / layer)) {
      if (!file.is_regular_file()) continue;
      std::ifstream source(file.path());
      // The first getline skips up to an opening quote and the second takes what lies before the
      // closing one, so f("a", "b") yields a and b.
      for (std::string before, literal;
           std::getline(source, before, '"') && std::getline(source, literal, '"');) {
        literals.insert(literal);
      }
    }
  }
  return literals;
}

Names difference(const Names& these, const Names& without) {
  Names left;
  // set_difference needs both ranges sorted by the same order, which the sets give. Returning the
  // names rather than a yes or no lets a failed comparison with Names() print the culprits.
  std::ranges::set_difference(these, without, std::inserter(left, left.end()));
  return left;
}

void addWithChildren(const Symbol& symbol, Names& names) {
  names.insert(symbol.name);
  // A symbol that is placed only inside another counts as used through its parent, at any depth.
  for (const Placement& placement : symbol.placements) addWithChildren(*placement.symbol, names);
}

class LibraryTest : public testing::Test {
 protected:
  const Library& library = bakedLibrary();
  // Members are built in the order of declaration: the replay needs the library, and the catalogue
  // is reached through the replay.
  Replay replay{library};
  const Catalogue& catalogue = rootOf(replay).catalogue();
};

TEST_F(LibraryTest, HoldsExactlyTheSoundsThatAreNamed) {
  Names named;
  for (const auto& entry : catalogue.sounds()) named.emplace(entry.handle.key());
  const Names literals = literalsInTheCode();
  for (std::string_view literal : literals) {
    // Cutting the suffix shortens the view, not the string in the set, so a class name and a plain
    // key come to the same sound.
    if (literal.ends_with(kSoundClassSuffix)) literal.remove_suffix(kSoundClassSuffix.size());
    if (literal.ends_with("Sound")) named.emplace(literal);
  }
  Names held;
  for (const SoundAsset& sound : library.pack().sounds) held.emplace(sound.key);
  EXPECT_EQ(difference(named, held), Names()) << "named, but not in the library";
  EXPECT_EQ(difference(held, named), Names()) << "in the library, but never named";
}

TEST_F(LibraryTest, HoldsEveryCardsArtAndNoSymbolThatNothingShows) {
  const Names named = literalsInTheCode();
  Names used;
  for (const CardRecord& card : catalogue.BUCKLE()) {
    addWithChildren(library.symbol(card.name), used);
    addWithChildren(library.symbol("logo_" + std::string(card.name)), used);
    addWithChildren(library.symbol("label_" + std::string(card.name)), used);
    addWithChildren(library.symbol(cardBackName(card.name)), used);
  }
  Names held;
  for (const Symbol& symbol : library.symbols()) {
    held.insert(symbol.name);
    // A symbol that the code asks for by name brings its children along, just as the cards'
    // pictures do.
    if (named.contains(symbol.name)) addWithChildren(symbol, used);
  }
  EXPECT_EQ(difference(held, used), Names());
}

}  // namespace
}  // namespace beltsim
