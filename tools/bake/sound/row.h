#pragma once

#include <map>
#include <set>
#include <string>
#include <string_view>
#include <vector>

namespace beltsim::studio {

// One line of a sound table: plain words, at most one quoted line to speak, and name=value options.
// The indented lines under it are its children. It knows where it stands, so every refusal can say so.
class Row {
 public:
  static std::vector<Row> parse(std::string_view file, std::string_view text);

  const std::vector<std::string>& words() const { return words_; }
  const std::string& word(std::size_t index) const;
  const std::string& spoken() const { return spoken_; }
  const std::vector<Row>& children() const { return children_; }

  // "file:line".
  const std::string& place() const { return place_; }

  // What the row and its children say, without comments or layout.
  std::string content() const;

  std::string text(const std::string& option, std::string_view fallback = "") const;
  double number(const std::string& option, double fallback, double low, double high) const;
  double toNumber(std::string_view digits, double low, double high) const;

  // Refuses an option that nobody has asked for: it is a slip of the pen.
  void refuseUnreadOptions() const;

  [[noreturn]] void refuse(const std::string& why) const;

 private:
  Row(std::string place, std::string_view line);

  std::string place_;
  std::vector<std::string> words_;
  std::string spoken_;
  std::map<std::string, std::string> options_;
  std::vector<Row> children_;
  mutable std::set<std::string> readOptions_;
};

// Like split(), but the pieces outlive the text.
std::vector<std::string> splitCopies(std::string_view text, std::string_view separators);

}  // namespace beltsim::studio
