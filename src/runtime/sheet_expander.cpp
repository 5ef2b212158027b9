/*
 * Pastes definitions into clip sheets as plain text, before the words are given any meaning.
 * expand() walks a sheet line by line, stores the indented lines under the `define` above them and
 * passes the others to emit(), which hands on their words or, for a `use`, works through the body
 * recursively. Names, parameters and bodies are views into the sheet's text, so that text must
 * outlive the expander and its copies.
 */
#include "runtime/sheet_expander.h"

#include <algorithm>
#include <cctype>
#include <stdexcept>

#include "runtime/text.h"

namespace beltsim {
namespace {

constexpr std::string_view kBlanks = " \t\r";
constexpr int kMaxNesting = 16;

std::string_view takeLine(std::string_view& text) {
  const std::string_view line = text.substr(0, text.find('\n'));
  // The last line may have no newline to remove.
  text.remove_prefix(std::min(line.size() + 1, text.size()));
  return line.substr(0, line.find('#'));
}

// Takes `name` or `{name}` from the front of the text.
std::string_view takeParameter(std::string_view& text) {
  // Braces set a name off from a letter or digit after it: `${n}a` names n, but `$na` names na.
  const bool isBraced = text.starts_with('{');
  if (isBraced) text.remove_prefix(1);
  const auto* end = std::ranges::find_if_not(text, [](unsigned char c) { return std::isalnum(c) != 0; });
  const std::string_view name(text.begin(), end);
  text.remove_prefix(name.size());
  if (isBraced && text.starts_with('}')) text.remove_prefix(1);
  return name;
}

}  // namespace

void SheetExpander::expand(const ClipSheet& sheet, const LineHandler& handler) {
  Definition* open = nullptr;
  std::string_view text = sheet.text;
  for (int number = 1; !text.empty(); ++number) {
    const std::string_view line = takeLine(text);
    const auto indent = line.find_first_not_of(kBlanks);
    // Skipped before the indent counts, so a blank or comment line neither ends a definition nor
    // enters its body.
    if (indent == std::string_view::npos) continue;
    if (open != nullptr && indent > 0) {
      // Kept as it stands, so a mistake in a body comes to light only at a `use`, under that
      // line's number.
      open->body.push_back(line);
      continue;
    }
    try {
      const auto words = split(line, kBlanks);
      open = words.front() == "define" ? &define(words) : nullptr;
      if (open == nullptr) emit(words, number, handler, 0);
    } catch (const std::runtime_error& error) {
      throw std::runtime_error(std::string(sheet.name) + ":" + std::to_string(number) + ": " + error.what());
    }
  }
}

SheetExpander::Definition& SheetExpander::define(Words words) {
  if (words.size() < 2) throw std::runtime_error("define needs a name");
  const auto [entry, isNew] = definitions_.try_emplace(words[1]);
  if (!isNew) throw std::runtime_error(std::string(words[1]) + " is defined twice");
  entry->second.parameters.assign(words.begin() + 2, words.end());
  return entry->second;
}

void SheetExpander::emit(Words words, int number, const LineHandler& handler, int nesting) const {
  if (words.front() != "use") return handler(words, number);
  const auto found = words.size() < 2 ? definitions_.end() : definitions_.find(words[1]);
  if (found == definitions_.end()) throw std::runtime_error("use of something that is not defined");
  const auto& [name, definition] = *found;
  const Words arguments = words.subspan(2);
  if (arguments.size() != definition.parameters.size()) {
    throw std::runtime_error("wrong number of arguments for " + std::string(name));
  }
  // Depth is what gives a circle away: sixteen nested levels are pasted, and a `use` below them
  // throws.
  if (nesting == kMaxNesting) throw std::runtime_error(std::string(name) + " uses itself");
  for (const std::string_view line : definition.body) {
    const std::string pasted = definition.substitute(line, arguments);
    // The words point into `pasted`, which is gone after this pass, so a handler must copy what it
    // keeps.
    emit(split(pasted, kBlanks), number, handler, nesting + 1);
  }
}

std::string SheetExpander::Definition::substitute(std::string_view line, Words arguments) const {
  std::string result;
  // With n given as 7, `clip${n}a` becomes `clip7a`. Pasted arguments are not searched for marks
  // again.
  for (auto mark = line.find('$'); mark != std::string_view::npos; mark = line.find('$')) {
    result += line.substr(0, mark);
    line.remove_prefix(mark + 1);
    const std::string_view name = takeParameter(line);
    const auto found = std::ranges::find(parameters, name);
    if (found == parameters.end()) throw std::runtime_error("no parameter $" + std::string(name));
    result += arguments[static_cast<std::size_t>(found - parameters.begin())];
  }
  return result += line;
}

}  // namespace beltsim
