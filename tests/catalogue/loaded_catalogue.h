/*
 * Loads the real catalogue from a fake factory before each test and gives the tests ways to look
 * into it: cards by name, sounds by handle, the tables as a list and the sounds of a card as an
 * array. What these return by pointer, reference or view points into the fixture's own objects, so
 * it must not be kept beyond the test.
 */
#pragma once

#include <gtest/gtest.h>

#include <array>
#include <stdexcept>
#include <string>
#include <string_view>

#include "catalogue/catalogue.h"
#include "catalogue/fake_sound_factory.h"

namespace beltsim {

// A fixture with the whole catalogue on fake sounds.
class LoadedCatalogue : public testing::Test {
 protected:
  LoadedCatalogue() { catalogue_.load(factory_); }

  // Throws instead of returning null, so a misspelt name fails the test with that name in the
  // message.
  const CardRecord& card(std::string_view name) const {
    const CardRecord* found = catalogue_.find(name);
    if (found == nullptr) throw std::out_of_range("no card " + std::string(name));
    return *found;
  }

  // The name under which the registry holds this very handle; empty for a null handle.
  std::string_view nameOf(SoundHandle handle) const {
    for (const auto& entry : catalogue_.sounds()) {
      if (entry.handle == handle) return entry.name;
    }
    return {};
  }

  std::array<const ComboTable*, 6> tables() const {
    return {&catalogue_.CARDMATCH(),
            &catalogue_.CARDMATCHYILPASKELT(),
            &catalogue_.CARDMATCHYILPASKELTQ(),
            &catalogue_.CARDMATGESKEDAMDRIVER(),
            &catalogue_.CARDMATTREGROUFESTULSAIN(),
            &catalogue_.CARDMATCHPLONTURFA()};
  }

  // Declared before the catalogue and so destroyed after it, because the handles made in load()
  // refer to assets that the factory owns.
  FakeSoundFactory factory_;
  Catalogue catalogue_;
};

// Sounds that a card lacks stay in the array as null handles, so callers have to drop them.
inline std::array<SoundHandle, 15> voicesOf(const CardRecord& card) {
  return {card.vostrelNameSound,        card.vostrelHenshinSound,   card.vostrelMagnumSound,
          card.vostrelFinishNameSound,  card.vostrelFinalNameSound, card.vostrelFinalHenshinSound,
          card.vostrelFinalAttackSound, card.yilpaskeltNameSound,   card.bomikuNameSound,
          card.bimjixNameSound,         card.bimjixHenshinSound,    card.plonturfaUnitNameSound,
          card.onlyNameFroumrarkSound,  card.activeSound,           card.onlySound};
}

}  // namespace beltsim
