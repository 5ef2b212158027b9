#pragma once

#include <optional>
#include <set>
#include <span>
#include <string>
#include <vector>

#include "bake/sound/recipe.h"
#include "bake/sound/shelf.h"

namespace beltsim::studio {

// One file of assets/sounds, not yet parsed.
struct SoundTable {
  std::string file;
  std::string text;
};

// The name that a table gives a kind: "call".
std::string_view kindName(SoundKind kind);

// The tables of assets/sounds, read and checked. It answers which keys the library holds and what
// each is made of. Whatever is wrong in a table throws, with the file, the line and the name.
class SoundBook {
 public:
  explicit SoundBook(std::span<const SoundTable> tables);
  SoundBook(const SoundBook&) = delete;
  SoundBook& operator=(const SoundBook&) = delete;

  // A recipe for each key that a table spells out and for each of the registry's, sorted by key.
  std::vector<Recipe> recipes(std::set<std::string> registryKeys) const;

 private:
  // The voice and style that the last `use` row of a table has chosen.
  struct Defaults {
    std::string voice;
    std::string style;
  };

  // A recipe whose line still has a star where the name goes.
  struct Rule {
    Recipe recipe;
    std::string name;
  };

  struct Pattern {
    std::string prefix;
    std::string suffix;
    Recipe recipe;

    std::optional<std::string> nameIn(const std::string& key) const;
  };

  bool readMaterial(const Row& row);
  void readSounds(const std::vector<Row>& rows);
  Recipe readRecipe(const Row& row, const Defaults& defaults) const;
  void addKeys(const Row& row, const Recipe& recipe);
  Rule ruleFor(const std::string& key) const;
  std::string spokenName(const std::string& name) const;

  Shelf<Voice> voices_{"voice"};
  Shelf<Instrument> instruments_{"instrument"};
  Shelf<int> drums_{"drum"};
  Shelf<Effect> effects_{"effect"};
  Shelf<Style> styles_{"style"};
  Shelf<std::string> readings_{"reading of"};
  Shelf<Rule> rules_{"key"};
  std::set<std::string> writtenKeys_;
  std::vector<Pattern> patterns_;
};

}  // namespace beltsim::studio
