#pragma once

#include <deque>
#include <string>
#include <string_view>
#include <unordered_map>
#include <vector>

#include "runtime/pack.h"
#include "runtime/symbol.h"

namespace beltsim {

// Finds the sounds, pictures and clips of a pack by name. It never changes, so any number of stages can
// share one.
class Library {
 public:
  // Throws std::runtime_error at a mistake in the clip tables.
  explicit Library(Pack pack);
  Library(const Library&) = delete;
  Library& operator=(const Library&) = delete;

  const Pack& pack() const { return pack_; }
  // Every clip, and every picture as a symbol of one frame.
  const std::deque<Symbol>& symbols() const { return symbols_; }

  // Throws std::runtime_error when there is no such symbol.
  const Symbol& symbol(std::string_view name) const;
  // The sound with this asset name, or null when the name is a symbol's. Throws when it is neither.
  const SoundAsset* sound(std::string_view assetName) const;

  // A line for each placement whose symbol the library lacks.
  std::vector<std::string> danglingPlacements() const;

 private:
  void add(Symbol symbol);
  void addAroundPictures(const Symbol& pattern);
  void link(Symbol& symbol) const;

  Pack pack_;
  std::deque<Symbol> symbols_;
  std::unordered_map<std::string_view, const Symbol*> symbolsByName_;
  std::unordered_map<std::string_view, const SoundAsset*> soundsByKey_;
};

}  // namespace beltsim
