/*
 * Reads lines and a recogniser's hypotheses from text, and counts the words they share. Hypotheses
 * go through wordsOf while they are read, so the text of a line must go through it as well before
 * wordsKept, which compares words exactly, can match the two.
 */
#include "listening.h"

#include <algorithm>
#include <cctype>
#include <sstream>
#include <string_view>

#include "bake/sound/row.h"

namespace beltsim::listening {

bool Line::isPlainEnglish() const { return !text.empty() && text.find('@') == std::string::npos; }

std::vector<Line> readLines(std::istream& in) {
  std::vector<Line> lines;
  for (std::string row; std::getline(in, row);) {
    std::vector<std::string> fields;
    std::istringstream cells(row);
    for (std::string cell; std::getline(cells, cell, '\t');) fields.push_back(cell);
    // Short rows are filled up with empty fields and extra ones dropped. This also covers a row
    // that ends in a tab, for which getline yields no last, empty cell.
    fields.resize(4);
    lines.push_back({fields[0], fields[1], fields[2], fields[3]});
  }
  return lines;
}

namespace {

// The lines are written in British spelling, and the recogniser's dictionary spells the same words the
// American way, so both sides are spelt alike before they are compared.
struct Spelling {
  std::string_view british, american;
};
constexpr Spelling kSpellings[] = {{"armour", "armor"},
                                   {"colour", "color"},
                                   {"colours", "colors"},
                                   {"favourite", "favorite"},
                                   {"honour", "honor"}};

void spellAmerican(std::string& word) {
  const auto found = std::ranges::find(kSpellings, word, &Spelling::british);
  if (found != std::end(kSpellings)) word = found->american;
}

}  // namespace

std::vector<std::string> wordsOf(const std::string& text) {
  std::string plain;
  for (const char letter : text) {
    const auto byte = static_cast<unsigned char>(letter);
    // Any other character becomes a blank and so parts words: "Red-hot, go!" gives red, hot and
    // go. The character functions need the unsigned byte, as a negative char is outside their
    // range.
    plain += std::isalnum(byte) != 0 || letter == '\'' || letter == '@' || letter == '_'
                 ? static_cast<char>(std::tolower(byte))
                 : ' ';
  }
  std::vector<std::string> words = studio::splitCopies(plain, " ");
  for (std::string& word : words) spellAmerican(word);
  return words;
}

// After each word said, row[j + 1] holds the longest match between the words so far and the first
// j + 1 heard. For "go red two" against "go two" the row ends in 1, then 1, then 2.
std::size_t wordsKept(const std::vector<std::string>& said, const std::vector<std::string>& heard) {
  std::vector<std::size_t> row(heard.size() + 1, 0);
  for (const std::string& word : said) {
    // Holds the previous word's value for one heard word fewer, which the single row has already
    // overwritten by the time it is needed.
    std::size_t diagonal = 0;
    for (std::size_t j = 0; j < heard.size(); ++j) {
      const std::size_t above = row[j + 1];
      row[j + 1] = word == heard[j] ? diagonal + 1 : std::max(row[j], above);
      diagonal = above;
    }
  }
  return row.back();
}

std::map<std::string, std::vector<std::string>> readHypotheses(std::istream& in) {
  std::map<std::string, std::vector<std::string>> hypotheses;
  for (std::string row; std::getline(in, row);) {
    // The name follows the last bracket and ends at a blank or the closing bracket: "go left
    // (call_7 -120)" files go and left under call_7. Rows without a bracket are skipped, and a
    // repeated name replaces the earlier entry.
    const std::size_t open = row.rfind('(');
    if (open == std::string::npos) continue;
    const std::size_t end = row.find_first_of(" )", open);
    hypotheses[row.substr(open + 1, end - open - 1)] = wordsOf(row.substr(0, open));
  }
  return hypotheses;
}

}  // namespace beltsim::listening
