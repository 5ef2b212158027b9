/*
 * Checks the six combo tables of a fully loaded catalogue: their sizes and how many rows carry
 * each sound, then that the cards named by the rows exist, and last a sample of single rows. The
 * fixture loads a fresh catalogue for each test and hands out the tables in a fixed order, on
 * which the expected lists and the enum below both depend. Sounds are compared by the name under
 * which the registry holds their handle, not by the handle's key.
 */
#include <gmock/gmock.h>

#include <algorithm>
#include <vector>

#include "catalogue/loaded_catalogue.h"

namespace beltsim {
namespace {

using testing::ElementsAre;
using ComboTables = LoadedCatalogue;

// The values index the array from tables(), so their order must match it: kBurst is 3 and picks
// the fourth table, the one with 30 rows. The enum is unscoped, so it serves as an index without a
// cast.
enum Table { kPlain, kYilpaskelt, kYilpaskeltQ, kBurst, kIgniter, kPlonturfa };

TEST_F(ComboTables, Totals) {
  std::vector<std::size_t> rows;
  std::vector<std::size_t> henshins;
  std::vector<std::size_t> finishes;
  for (const ComboTable* table : tables()) {
    rows.push_back(table->size());
    // Null handles are counted and taken from the size: in the fourth table 18 of 30 rows have no
    // henshin sound, which leaves 12.
    henshins.push_back(table->size() - std::ranges::count(*table, SoundHandle(), &ComboRow::henshinSound));
    finishes.push_back(table->size() - std::ranges::count(*table, SoundHandle(), &ComboRow::finishSound));
  }
  EXPECT_THAT(rows, ElementsAre(101, 102, 102, 30, 102, 101));
  EXPECT_THAT(henshins, ElementsAre(101, 102, 102, 12, 8, 2));
  EXPECT_THAT(finishes, ElementsAre(101, 102, 102, 0, 102, 56));
}

TEST_F(ComboTables, NameOnlyCardsThatExist) {
  const auto exists = [&](std::string_view base) {
    // One base passes without any card. For the others a single matching record is enough, however
    // many share the base.
    return base == "sleixvla" || std::ranges::count(catalogue_.BUCKLE(), base, &CardRecord::base) > 0;
  };
  for (const ComboTable* table : tables()) {
    for (const ComboRow& row : *table) {
      EXPECT_TRUE(exists(row.firstBase()) && exists(row.secondBase())) << row.name;
    }
  }
}

TEST_F(ComboTables, RowsOfEveryKindAndTheirExceptions) {
  // A pair's row number does not carry over between tables: broulthus_galslund is row 101 of
  // kPlain but row 102 of kIgniter. Names must match letter for letter, so the first row needs
  // Meifrogoul in its henshin name and Meifrogoal in its finish name.
  const struct {
    Table table;
    std::size_t number;  // from 1
    std::string_view name, henshin, finish;
  } cases[] = {
      {kPlain, 1, "troultdil1_meifrogoul", "troultdil1MeifrogoulHenshinSound",
       "troultdil1MeifrogoalFinishSound"},
      {kPlain, 21, "kograltbol_saiturslom", "skapuxburkHenshinSound", "skapuxburkFinishNameSound"},
      {kPlain, 38, "vloukrand_blank", "vloukraBlankHenshinSound", "number10FinishSound"},
      {kPlain, 54, "skolal_bemtratrur", "detrateindHenshinSound", "detrateindFinishSound"},
      {kPlain, 55, "troultdil1on1_troultdil1", "troultdiltroultdilHenshinSound", "specialKorweirFinishSound"},
      {kPlain, 101, "broulthus_galslund", "fanmomwousHenshinSound", "stojelkorweirFinishSound"},
      {kYilpaskelt, 54, "skolal_bemtratrur", "yilpaskeltDetrateandHenshinSound",
       "yilpaskeltDetrateandFinishNameSound"},
      {kYilpaskelt, 62, "plonturfo_plonturfa", "yilpaskeltHenshinOtherSound",
       "yilpaskeltKreivlenFinishNameSound"},
      {kYilpaskeltQ, 9, "fisvlirk_blank", "yilpaskeltQFisvlirkBlankHenshinSound",
       "yilpaskeltFisvlirkBlankFinishNameSound"},
      {kYilpaskeltQ, 65, "stenheilt_kaikdil", "yilpaskeltQHenshinVostrelSound",
       "yilpaskeltWindFinishNameSound"},
      {kBurst, 12, "noxkoumusk_sloxvokix", "geskedamdriverGeskedamdGTHenshinSound", ""},
      {kBurst, 13, "fisvlirk_blank", "", ""},
      {kBurst, 21, "jepoumend_turvlezour", "", ""},
      {kIgniter, 1, "troultdil1_meifrogoul", "", "troultdil1MeifrogoalFinishIgniterSound"},
      {kIgniter, 9, "fisvlirk_blank", "fisvlirkBlankHenshinIgniterSound", "fisvlirkBlankFinishIgniterSound"},
      {kIgniter, 21, "kograltbol_saiturslom", "", "skapuxburkFinishIgniterSound"},
      {kIgniter, 62, "plonturfo_plonturfa", "", "specialFinishIgniterSound"},
      {kIgniter, 102, "broulthus_galslund", "", "stojelkorweirFinishIgniterSound"},
      {kPlonturfa, 1, "troultdil1_meifrogoul", "", "steamtroultdilRBFinishSound"},
      {kPlonturfa, 2, "lindbrovle_rakplouzuk", "", "trokgalwusRBFinishSound"},
      {kPlonturfa, 32, "joplinyes_plexwextax", "", "dekstuweaRBFinishSound"},
      {kPlonturfa, 38, "vloukrand_blank", "", "vloukrandOnlyNameSound"},
      {kPlonturfa, 55, "plonturfo_plonturfa", "plonturfaUnitHenshinSound", "plonturfaUnitFinishFeverSound"},
      {kPlonturfa, 56, "troultdil1on1_noxkoumusk", "plonturfaUnitHenshinMiracleTregrounSound",
       "plonturfaUnitFinishFeverSound"},
      {kPlonturfa, 65, "bromark_norktim", "", ""},
  };
  for (const auto& [table, number, name, henshin, finish] : cases) {
    // Number 1 becomes index 0, and at() throws if the table is shorter than the case needs.
    // Comparing all three names at once makes a failure show the whole row.
    const ComboRow& row = tables()[table]->at(number - 1);
    EXPECT_THAT((std::array{row.name, nameOf(row.henshinSound), nameOf(row.finishSound)}),
                ElementsAre(name, henshin, finish));
  }
}

}  // namespace
}  // namespace beltsim
