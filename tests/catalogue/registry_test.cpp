/*
 * Checks the registry that loading fills with one entry for each sound handle made. The first
 * tests compare a complete catalogue with the factory's count, with the handles held by cards and
 * rows, and with the keys of the sounds. The last makes loading fail at chosen sounds and looks at
 * what remains. The fake factory makes a new handle on each call, even for a key it has seen, so
 * handles and keys can be counted apart.
 */
#include <gmock/gmock.h>

#include <algorithm>
#include <map>
#include <set>
#include <vector>

#include "catalogue/loaded_catalogue.h"

namespace beltsim {
namespace {

using testing::ElementsAre;
using Registry = LoadedCatalogue;

TEST_F(Registry, MakesEveryHandleOnceInBlockOrder) {
  const auto& sounds = catalogue_.sounds();
  std::vector<int> blockSizes(10);
  std::set<std::string_view> keys;
  for (const auto& entry : sounds) {
    ASSERT_TRUE(entry.handle) << entry.name;
    // A block beyond the ten counted here makes at() throw.
    ++blockSizes.at(static_cast<std::size_t>(entry.block));
    keys.insert(entry.handle.key());
  }
  // The block sizes below add up to these 2018 handles. There are two fewer keys, because some
  // sounds are asked for more than once.
  EXPECT_EQ(factory_.handlesMade(), 2018U);
  EXPECT_EQ(keys.size(), 2016U);
  EXPECT_THAT(blockSizes, ElementsAre(137, 212, 12, 64, 49, 1309, 2, 23, 59, 151));
  EXPECT_TRUE(std::ranges::is_sorted(sounds, {}, &SoundRegistry::Entry::block));
}

TEST_F(Registry, HoldsExactlyTheHandlesOfRecordsAndRows) {
  std::vector<SoundHandle> held;
  for (const CardRecord& record : catalogue_.BUCKLE()) {
    std::ranges::copy(voicesOf(record), std::back_inserter(held));
  }
  for (const ComboTable* table : tables()) {
    for (const ComboRow& row : *table) held.insert(held.end(), {row.henshinSound, row.finishSound});
  }
  // Null handles go first, since no entry of the registry would remove them and the final check
  // would fail.
  std::erase(held, SoundHandle());
  // Erasing removes every copy of a handle and returns their number. Zero means that no card or
  // row uses the entry, and anything left at the end is a handle that the registry does not know.
  for (const auto& entry : catalogue_.sounds()) EXPECT_GT(std::erase(held, entry.handle), 0U) << entry.name;
  EXPECT_TRUE(held.empty());
}

TEST_F(Registry, TenHandlesAreNotNamedAsTheirKey) {
  using Keys = std::map<std::string_view, std::string_view>;
  Keys keys;
  for (const auto& entry : catalogue_.sounds()) {
    if (entry.name != entry.handle.key()) keys[entry.name] = entry.handle.key();
  }
  // The first six differ from their key only in the case of one letter; the other four lead to a
  // differently worded key.
  EXPECT_EQ(keys, (Keys{{"drevloMantisHenshinSound", "drevlomantisHenshinSound"},
                        {"drevloMantisFinishSound", "drevlomantisFinishSound"},
                        {"vaxmJomkreseHenshinSound", "vaxmjomkreseHenshinSound"},
                        {"vaxmJomkreseFinishSound", "vaxmjomkreseFinishSound"},
                        {"vilpaShovelHenshinSound", "vilpashovelHenshinSound"},
                        {"vilpaShovelFinishSound", "vilpashovelFinishSound"},
                        {"vostrelFisvlirkNameSound", "vostrelMagnumFisvlirkNameSound"},
                        {"blankOnlyNameSound", "blankNameSound"},
                        {"tregrounNameSound", "tregrounEXNameSound"},
                        {"uzuNameSound", "gourkslenNameSound"}}));
}

TEST(RegistryFailure, AMissingSoundKeepsOnlyTheTablesBuiltBeforeIt) {
  const struct {
    const char* missingKey;
    std::vector<std::size_t> sizes;
  } cases[] = {
      {"extraNameSound", {0, 0, 0, 0, 0, 0}},
      {"bromarkYilpaskeltNameSound", {101, 0, 0, 0, 0, 0}},
      {"specialFinishIgniterSound", {101, 102, 102, 30, 0, 0}},
      {"fisvlirkOnlyNameSound", {101, 102, 102, 30, 102, 0}},
      {"bromarkRBNameSound", {101, 102, 102, 30, 102, 101}},
  };
  // Each case needs a new factory and catalogue. A table whose building fails stays empty rather
  // than partly filled: with specialFinishIgniterSound the fifth table has 0 rows, while the four
  // before it are whole.
  for (const auto& [missingKey, sizes] : cases) {
    SCOPED_TRACE(missingKey);
    FakeSoundFactory factory(missingKey);
    Catalogue catalogue;
    EXPECT_THROW(catalogue.load(factory), std::runtime_error);
    EXPECT_EQ(
        (std::vector{catalogue.CARDMATCH().size(), catalogue.CARDMATCHYILPASKELT().size(),
                     catalogue.CARDMATCHYILPASKELTQ().size(), catalogue.CARDMATGESKEDAMDRIVER().size(),
                     catalogue.CARDMATTREGROUFESTULSAIN().size(), catalogue.CARDMATCHPLONTURFA().size()}),
        sizes);
    // The fake throws before it stores an asset, so the failed sound counts on neither side.
    EXPECT_EQ(catalogue.sounds().size(), factory.handlesMade());
    // Holds even in the last case, where all six tables are full: cards cannot be found by name
    // until loading has succeeded.
    EXPECT_EQ(catalogue.find("troultdil1"), nullptr);
  }
}

}  // namespace
}  // namespace beltsim
