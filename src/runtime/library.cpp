#include "runtime/library.h"

#include <algorithm>
#include <stdexcept>
#include <unordered_map>

#include "runtime/sound_factory.h"
#include "runtime/symbol_reader.h"

namespace beltsim {
namespace {

constexpr std::string_view kWildcard = "*";

// Begins an error with the place in the tables, where there is one.
std::string at(const std::string& place) { return place.empty() ? place : place + ": "; }

[[noreturn]] void throwMissing(std::string_view name) {
  throw std::runtime_error("the library has no " + std::string(name));
}

enum class Nesting { kOpen, kSound };

// A clip that holds itself, however far down, could never be made. Each symbol is looked into once: it is
// open while the clips within it are, so one met again while open places itself, and is named with its
// place.
void checkNesting(const Symbol& symbol, std::unordered_map<const Symbol*, Nesting>& seen) {
  const auto [found, isNew] = seen.try_emplace(&symbol, Nesting::kOpen);
  if (!isNew) {
    if (found->second == Nesting::kSound) return;
    throw std::runtime_error(at(symbol.place()) + symbol.name + " lies in a clip that places itself");
  }
  Nesting& nesting = found->second;  // stays where it is while others are added
  for (const Placement& placement : symbol.placements) {
    if (placement.symbol != nullptr) checkNesting(*placement.symbol, seen);
  }
  nesting = Nesting::kSound;
}

// Whether a symbol can take taps, found once for each: `known` holds those already found.
bool takesTaps(const Symbol& symbol, std::unordered_map<const Symbol*, bool>& known) {
  if (const auto found = known.find(&symbol); found != known.end()) return found->second;
  const bool takes =
      !symbol.hitAreas.empty() || std::ranges::any_of(symbol.placements, [&](const Placement& placed) {
        return placed.symbol != nullptr && takesTaps(*placed.symbol, known);
      });
  known.emplace(&symbol, takes);
  return takes;
}

}  // namespace

Library::Library(Pack pack) : pack_(std::move(pack)) {
  soundsByKey_.reserve(pack_.sounds.size());
  for (const SoundAsset& sound : pack_.sounds) soundsByKey_.emplace(sound.key, &sound);
  for (const Picture& picture : pack_.pictures) add({.name = std::string(picture.name), .picture = &picture});
  for (Symbol& symbol : readSymbols(pack_.sheets)) {
    if (symbol.name.ends_with(kWildcard)) {
      addAroundPictures(symbol);
    } else {
      add(std::move(symbol));
    }
  }
  for (Symbol& symbol : symbols_) link(symbol);
  std::unordered_map<const Symbol*, Nesting> nesting;
  for (const Symbol& symbol : symbols_) checkNesting(symbol, nesting);
  std::unordered_map<const Symbol*, bool> known;
  for (Symbol& symbol : symbols_) symbol.takesTaps = takesTaps(symbol, known);
}

void Library::add(Symbol symbol) {
  for (const Span& span : symbol.spans) {
    if (span.next && symbol.spanAt(*span.next) == nullptr) {
      throw std::runtime_error(at(symbol.place()) + symbol.name +
                               " goes on at a frame that it does not have");
    }
  }
  const Symbol& added = symbols_.emplace_back(std::move(symbol));
  const auto [first, isNew] = symbolsByName_.emplace(added.name, &added);
  if (!isNew) {
    const Symbol& other = *first->second;
    throw std::runtime_error(at(added.place()) + "two symbols are named " + added.name + ", the other " +
                             (other.sheet.empty() ? "a picture" : "at " + other.place()));
  }
}

// Each clip takes over the name of its picture, which is then reached only through it.
void Library::addAroundPictures(const Symbol& pattern) {
  const std::string_view prefix(pattern.name.data(), pattern.name.size() - kWildcard.size());
  for (const Picture& picture : pack_.pictures) {
    if (!picture.name.starts_with(prefix)) continue;
    Symbol clip = pattern;
    clip.name = picture.name;
    for (Placement& placement : clip.placements) {
      if (placement.symbolName == kWildcard) placement.symbol = &symbol(picture.name);
    }
    symbolsByName_.erase(picture.name);
    add(std::move(clip));
  }
}

void Library::link(Symbol& symbol) const {
  for (Placement& placement : symbol.placements) {
    const auto found = symbolsByName_.find(placement.symbolName);
    if (found != symbolsByName_.end()) placement.symbol = found->second;
  }
}

const Symbol& Library::symbol(std::string_view name) const {
  const auto found = symbolsByName_.find(name);
  if (found == symbolsByName_.end()) throwMissing(name);
  return *found->second;
}

const SoundAsset* Library::sound(std::string_view assetName) const {
  if (assetName.ends_with(kSoundClassSuffix)) {
    const auto found = soundsByKey_.find(assetName.substr(0, assetName.size() - kSoundClassSuffix.size()));
    if (found != soundsByKey_.end()) return found->second;
  }
  if (!symbolsByName_.contains(assetName)) throwMissing(assetName);
  return nullptr;
}

std::vector<std::string> Library::danglingPlacements() const {
  std::vector<std::string> lines;
  for (const Symbol& symbol : symbols_) {
    for (const Placement& placement : symbol.placements) {
      if (placement.symbol != nullptr) continue;
      lines.push_back(at(symbol.placeOf(placement)) + "the library has no " + placement.symbolName +
                      ", which " + symbol.name + " places");
    }
  }
  return lines;
}

}  // namespace beltsim
