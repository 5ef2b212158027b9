#pragma once

#include <charconv>
#include <memory>
#include <optional>
#include <string_view>
#include <vector>

namespace beltsim {

// The pieces between any of the separators. Empty pieces are left out.
std::vector<std::string_view> split(std::string_view text, std::string_view separators);

// Whether a list of words, with a space between two, holds this one.
bool hasWord(std::string_view list, std::string_view word);

// Empty unless the whole text is one number.
template <typename Number, typename... Base>
std::optional<Number> parseNumber(std::string_view text, Base... base) {
  Number value{};
  const char* begin = std::to_address(text.begin());
  const char* end = begin + text.size();
  const auto [stop, error] = std::from_chars(begin, end, value, base...);
  if (error != std::errc() || stop != end) return std::nullopt;
  return value;
}

}  // namespace beltsim
