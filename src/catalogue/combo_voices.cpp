/*
 * Turns the lists of pairs into rows of handle names, with one naming function for each table. A
 * public function fetches a fresh list, adjusts it where its unit differs, and passes it through
 * nameRows, which keeps the order. The kind of a pair decides whether its voice is its own, shared
 * or absent, and the spelling tables correct a form before it goes into a name. Nothing is made
 * here: the names mean something only once they are announced to the registry and made there.
 */
#include "catalogue/combo_voices.h"

#include <algorithm>
#include <span>

#include "catalogue/combo_row.h"
#include "catalogue/pair_list.h"
#include "catalogue/voice_name.h"

namespace beltsim {
namespace {

constexpr std::string_view kPlonturfaPair = "plonturfo_plonturfa";
constexpr std::string_view kTroultdilPair = "troultdil1on1_troultdil1";
constexpr std::string_view kMiraclePair = "troultdil1on1_noxkoumusk";
constexpr std::string_view kFraiklegikPair = "fraiklegik_bomiku";

// Where an asset spells a form in another way than the list of pairs does.
struct Spelling {
  std::string_view form;
  std::string_view spelt;
};

// Applies to finishes only. The plain belt's first pair transforms with
// "troultdil1MeifrogoulHenshinSound" but finishes with "troultdil1MeifrogoalFinishSound".
constexpr Spelling kFinishSpellings[] = {{"troultdil1Meifrogoul", "troultdil1Meifrogoal"}};
constexpr Spelling kYilpaskeltSpellings[] = {{"detrateind", "detrateand"}};
constexpr Spelling kPlonturfaSpellings[] = {
    {"troultdil1Meifrogoul", "steamtroultdil"},
    {"antMaltkouka", "antmaltkouka"},
    {"drevloMantis", "drevlomantis"},
    {"vaxmJomkrese", "vaxmjomkrese"},
    {"vilpaShovel", "vilpashovel"},
    {"dekstuwei", "dekstuwea"},
    {"slakjaltfo", "slakjaltfa"},
    {"trarpaltze", "trarpaltza"},
    {"detrateind", "detrateand"},
};

// The one form whose finish on the plain belt ends in "FinishNameSound".
constexpr std::string_view kFinishNameForm = "skapuxburk";

// The match is exact and case-sensitive, and a form without an entry passes through unchanged. The
// result views either the table or the caller's text, so it owns nothing.
std::string_view spell(std::string_view form, std::span<const Spelling> spellings) {
  const auto found = std::ranges::find(spellings, form, &Spelling::form);
  return found != spellings.end() ? found->spelt : form;
}

bool isNumberTenOrCosmic(const ListedPair& pair) {
  return pair.kind == PairKind::kNumberTen || pair.kind == PairKind::kCosmic;
}

// Three tables hold the plonturfa pair a second time. A search never gets as far as that row.
std::vector<ListedPair> listPairsWithRepeat() {
  std::vector<ListedPair> pairs = listPairs();
  // The result of the search is used without a check, so this pair and kFraiklegikPair must both
  // stay in the list of pairs.
  const ListedPair repeated = *std::ranges::find(pairs, kPlonturfaPair, &ListedPair::name);
  // The + 1 puts the repeat straight after the fraiklegik pair, which leaves the original row
  // ahead of it.
  pairs.insert(std::ranges::find(pairs, kFraiklegikPair, &ListedPair::name) + 1, repeated);
  return pairs;
}

// The row names are views of string literals, so the rows may outlive the vector of pairs they
// came from.
NamedRows nameRows(const std::vector<ListedPair>& pairs, NamedRow (*nameRow)(const ListedPair&)) {
  NamedRows rows(pairs.size());
  std::ranges::transform(pairs, rows.begin(), nameRow);
  return rows;
}

// Number-ten, special and hero pairs each share one finish per kind, and only creature and cosmic
// pairs get a finish built from their form.
std::string plainFinish(const ListedPair& pair) {
  if (pair.kind == PairKind::kNumberTen) return "number10FinishSound";
  if (pair.kind == PairKind::kSpecial) return "specialKorweirFinishSound";
  if (pair.kind == PairKind::kHero) return "stojelkorweirFinishSound";
  const std::string_view suffix = pair.form == kFinishNameForm ? "FinishNameSound" : "FinishSound";
  return voiceName("", spell(pair.form, kFinishSpellings), suffix);
}

NamedRow plainRow(const ListedPair& pair) {
  return {pair.name, voiceName("", pair.form, "HenshinSound"), plainFinish(pair)};
}

// The unit's two modes differ in their transformations, and in the finish of the pairs that have none
// of their own.
NamedRow yilpaskeltModeRow(const ListedPair& pair, std::string_view mode, std::string_view commonFinish) {
  // For the cosmic form "detrateind" in mode "yilpaskeltQ" this gives
  // "yilpaskeltQDetrateandHenshinSound" and "yilpaskeltDetrateandFinishNameSound". The finish has
  // the fixed prefix "yilpaskelt", so both modes name the same handle and the registry makes it
  // once.
  if (isNumberTenOrCosmic(pair)) {
    const std::string_view form = spell(pair.form, kYilpaskeltSpellings);
    return {pair.name, voiceName(mode, form, "HenshinSound"),
            voiceName("yilpaskelt", form, "FinishNameSound")};
  }
  const std::string_view henshin = pair.kind == PairKind::kHero ? "HenshinVostrel" : "HenshinOther";
  return {pair.name, voiceName(mode, henshin, "Sound"), std::string(commonFinish)};
}

NamedRow yilpaskeltRow(const ListedPair& pair) {
  return yilpaskeltModeRow(pair, "yilpaskelt", "yilpaskeltKreivlenFinishNameSound");
}

NamedRow yilpaskeltSpecialRow(const ListedPair& pair) {
  return yilpaskeltModeRow(pair, "yilpaskeltQ", "yilpaskeltWindFinishNameSound");
}

// The finish is left out and so stays empty, which means no voice.
NamedRow burstRow(const ListedPair& pair) {
  return {pair.name, voiceName("geskedamdriver", pair.form, "HenshinSound")};
}

NamedRow tregroufestulsainRow(const ListedPair& pair) {
  if (pair.kind == PairKind::kSpecial) return {pair.name, "", "specialFinishIgniterSound"};
  if (pair.kind == PairKind::kHero) return {pair.name, "", "stojelkorweirFinishIgniterSound"};
  // Only number-ten pairs transform with a voice of their own here: "fisvlirk_blank" gives
  // "fisvlirkBlankHenshinIgniterSound", while creature and cosmic pairs get just the finish.
  return {pair.name, pair.kind == PairKind::kNumberTen ? voiceName("", pair.form, "HenshinIgniterSound") : "",
          voiceName("", spell(pair.form, kFinishSpellings), "FinishIgniterSound")};
}

NamedRow plonturfaRow(const ListedPair& pair) {
  constexpr const char* kFever = "plonturfaUnitFinishFeverSound";
  // These two pairs are of the special kind, so they must be matched by name before the test below
  // returns a row without voices.
  if (pair.name == kPlonturfaPair) return {pair.name, "plonturfaUnitHenshinSound", kFever};
  if (pair.name == kMiraclePair) return {pair.name, "plonturfaUnitHenshinMiracleTregrounSound", kFever};
  if (pair.kind == PairKind::kSpecial || pair.kind == PairKind::kHero) return {pair.name};
  if (pair.kind == PairKind::kNumberTen) {
    // Uses the first base instead of the form, because the two can differ: "vloukrand_blank" has
    // the form "vloukraBlank" but needs "vloukrandOnlyNameSound".
    return {pair.name, "", voiceName("", ComboRow{pair.name}.firstBase(), "OnlyNameSound")};
  }
  return {pair.name, "", voiceName("", spell(pair.form, kPlonturfaSpellings), "RBFinishSound")};
}

}  // namespace

NamedRows plainBeltRows() { return nameRows(listPairs(), plainRow); }

NamedRows yilpaskeltRows() { return nameRows(listPairsWithRepeat(), yilpaskeltRow); }

NamedRows yilpaskeltSpecialRows() { return nameRows(listPairsWithRepeat(), yilpaskeltSpecialRow); }

NamedRows geskedamdriverRows() {
  NamedRows rows = nameRows(listBurstPairs(), burstRow);
  // These pairs are still best matches under this unit, so they follow the burst pairs with a name
  // and no voices.
  for (const ListedPair& pair : listPairs()) {
    if (isNumberTenOrCosmic(pair)) rows.push_back({pair.name});
  }
  return rows;
}

NamedRows tregroufestulsainRows() { return nameRows(listPairsWithRepeat(), tregroufestulsainRow); }

// Under this unit troultdil1on1 has another partner, and the unit's own pair leads the special pairs.
NamedRows plonturfaRows() {
  std::vector<ListedPair> pairs = listPairs();
  const auto miracle = std::ranges::find(pairs, kTroultdilPair, &ListedPair::name);
  // Changes only this local copy. The form and kind stay as they were, but plonturfaRow goes by
  // the new name.
  miracle->name = kMiraclePair;
  // The two pairs trade places, so the plonturfa pair takes the position that troultdil1on1 had
  // and the miracle pair takes the other.
  std::iter_swap(miracle, std::ranges::find(pairs, kPlonturfaPair, &ListedPair::name));
  return nameRows(pairs, plonturfaRow);
}

}  // namespace beltsim
