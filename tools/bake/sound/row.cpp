/*
 * Reads the text of a sound table into rows and hands out their words and options with checks.
 * Parsing splits each line at once, but values stay text until a caller asks for them with a
 * range. Each option asked for is noted, so refuseUnreadOptions has to come after the last read.
 * Refusals go through refuse(), which puts the row's place in front.
 */
#include "bake/sound/row.h"

#include <sstream>
#include <stdexcept>

#include "runtime/text.h"

namespace beltsim::studio {

std::vector<std::string> splitCopies(std::string_view text, std::string_view separators) {
  const std::vector<std::string_view> pieces = split(text, separators);
  return {pieces.begin(), pieces.end()};
}

std::vector<Row> Row::parse(std::string_view file, std::string_view text) {
  std::vector<Row> rows;
  std::istringstream lines{std::string(text)};
  std::string line;
  for (int number = 1; std::getline(lines, line); ++number) {
    // The carriage return counts as blank, so empty lines from Windows files are skipped as well.
    const std::size_t indent = line.find_first_not_of(" \t\r");
    // A '#' starts a comment only at the head of a line. Skipped lines still count towards
    // `number`, so places match the file.
    if (indent == std::string::npos || line[indent] == '#') continue;
    Row row(std::string(file) + ":" + std::to_string(number), line);
    // Any depth of indent makes a child of the last unindented row; there is no second level.
    if (indent > 0 && rows.empty()) row.refuse("an indented line needs a line above it");
    (indent > 0 ? rows.back().children_ : rows).push_back(std::move(row));
  }
  return rows;
}

Row::Row(std::string place, std::string_view line) : place_(std::move(place)) {
  std::string rest(line);
  if (const std::size_t open = rest.find('"'); open != std::string::npos) {
    // The quotation runs to the last mark on the line, so marks inside it are kept as part of the
    // text.
    const std::size_t close = rest.rfind('"');
    if (close == open) refuse("the quotation is not closed");
    spoken_ = rest.substr(open + 1, close - open - 1);
    // Taken out before the split, or the spoken words and any '=' among them would be read as
    // words and options.
    rest.erase(open, close - open + 1);
  }
  for (const std::string& piece : splitCopies(rest, " \t\r")) {
    // Only the first '=' divides, so a value may contain others.
    const std::size_t equals = piece.find('=');
    if (equals == std::string::npos) {
      words_.push_back(piece);
    } else if (!options_.emplace(piece.substr(0, equals), piece.substr(equals + 1)).second) {
      refuse("the option " + piece.substr(0, equals) + " is given twice");
    }
  }
}

const std::string& Row::word(std::size_t index) const {
  if (index >= words_.size()) refuse("a word is missing");
  return words_[index];
}

// Options come in the order of their names, as the map keeps them, so reordering them in the table
// leaves the content the same.
std::string Row::content() const {
  std::string content = '"' + spoken_ + '"';
  for (const std::string& word : words_) content += ' ' + word;
  for (const auto& [name, value] : options_) content.append(" ").append(name).append("=").append(value);
  for (const Row& child : children_) content += '\n' + child.content();
  return content + '\n';
}

std::string Row::text(const std::string& option, std::string_view fallback) const {
  // Noted even when the option is absent and the fallback is used. The set is mutable because
  // reading does not otherwise change the row.
  readOptions_.insert(option);
  const auto found = options_.find(option);
  return found != options_.end() ? found->second : std::string(fallback);
}

double Row::number(const std::string& option, double fallback, double low, double high) const {
  const std::string digits = text(option);
  // An option with an empty value, as in "heat=", counts as absent. The fallback is not held to
  // the range.
  return digits.empty() ? fallback : toNumber(digits, low, high);
}

double Row::toNumber(std::string_view digits, double low, double high) const {
  const auto value = parseNumber<double>(digits);
  // Both ends of the range are allowed.
  if (value && *value >= low && *value <= high) return *value;
  std::ostringstream why;
  why << digits << " is not a number from " << low << " to " << high;
  refuse(why.str());
}

void Row::refuseUnreadOptions() const {
  for (const auto& [name, value] : options_) {
    if (!readOptions_.contains(name)) refuse("unknown option " + name);
  }
  for (const Row& child : children_) child.refuseUnreadOptions();
}

void Row::refuse(const std::string& why) const { throw std::runtime_error(place_ + ": " + why); }

}  // namespace beltsim::studio
