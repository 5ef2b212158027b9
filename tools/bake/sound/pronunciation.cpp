/*
 * Turns a name into phones in two passes. The first cuts the name into spellings from a fixed
 * table; the second joins their phones with spaces and puts a stress digit after each vowel. The
 * vowels are counted before the first phone is written, because the stress is reckoned from the
 * end of the name.
 */
#include "bake/sound/pronunciation.h"

#include <algorithm>
#include <stdexcept>
#include <vector>

namespace beltsim::studio {
namespace {

struct Spelling {
  std::string_view letters;
  std::string_view phones;
  std::string_view open;  // a vowel's phone at the end of a name

  // Consonants leave `open` empty in the table, which is what tells them apart.
  bool isVowel() const { return !open.empty(); }
};

// Longer spellings stand before the shorter ones that they begin with.
constexpr Spelling kSpellings[] = {
    {"ai", "ay", "ay"}, {"ei", "ey", "ey"}, {"ea", "ey", "ey"}, {"ou", "ow", "ow"}, {"oa", "ow", "ow"},
    {"a", "aa", "aa"},  {"e", "eh", "ey"},  {"i", "ih", "iy"},  {"o", "ao", "ow"},  {"u", "uw", "uw"},
    {"sh", "sh"},       {"ch", "ch"},       {"th", "th"},       {"wh", "w"},        {"ss", "s"},
    {"kk", "k"},        {"ll", "l"},        {"mm", "m"},        {"nn", "n"},        {"rr", "r"},
    {"tt", "t"},        {"b", "b"},         {"c", "k"},         {"d", "d"},         {"f", "f"},
    {"g", "g"},         {"h", "hh"},        {"j", "jh"},        {"k", "k"},         {"l", "l"},
    {"m", "m"},         {"n", "n"},         {"p", "p"},         {"q", "k"},         {"r", "r"},
    {"s", "s"},         {"t", "t"},         {"v", "v"},         {"w", "w"},         {"x", "k s"},
    {"y", "y"},         {"z", "z"}};

std::vector<const Spelling*> spellingsOf(std::string_view name) {
  std::vector<const Spelling*> spellings;
  for (std::string_view rest = name; !rest.empty(); rest.remove_prefix(spellings.back()->letters.size())) {
    const auto fits = [rest](const Spelling& spelling) { return rest.starts_with(spelling.letters); };
    // The first row that fits wins, so "sh" is taken whole and not as "s" and "h". The table holds
    // lower-case letters only, so a capital, a digit or a hyphen is refused.
    const Spelling* found = std::ranges::find_if(kSpellings, fits);
    if (found == std::end(kSpellings)) {
      throw std::runtime_error("the name " + std::string(name) + " needs a `read` row");
    }
    spellings.push_back(found);
  }
  return spellings;
}

}  // namespace

std::string phonesOf(std::string_view name) {
  const std::vector<const Spelling*> spellings = spellingsOf(name);
  // "tovike" has three vowels, so the count runs 3, 2, 1 and gives "t ao0 v ih1 k ey0".
  auto vowelsLeft = std::ranges::count_if(spellings, &Spelling::isVowel);
  // A lone vowel has the odd count 1 and would otherwise go unstressed.
  const bool isOneSyllable = vowelsLeft == 1;
  std::string phones;
  for (const Spelling* const& spelling : spellings) {
    if (!phones.empty()) phones += ' ';
    // Compares places in the list, since the same table row may also occur earlier in the name.
    // This needs the loop variable to be a reference.
    const bool endsName = &spelling == &spellings.back();
    phones += spelling->isVowel() && endsName ? spelling->open : spelling->phones;
    // The stress falls on the last syllable but one, and on every second one before it.
    if (spelling->isVowel()) phones += vowelsLeft-- % 2 == 0 || isOneSyllable ? '1' : '0';
  }
  return phones;
}

}  // namespace beltsim::studio
