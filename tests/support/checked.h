#pragma once

#include <cstddef>
#include <filesystem>
#include <ranges>
#include <source_location>
#include <stdexcept>
#include <string>
#include <utility>

namespace beltsim {

// The first, the last or some item of a list that a test expects to hold it. Where the list comes back too
// short, front(), back() and [] would crash the whole run; these end the test with a failure that names the
// line which asked. An item of a list made for the call lasts until the end of the statement around it.
template <std::ranges::random_access_range List>
decltype(auto) itemOf(List&& list, std::size_t index,
                      const std::source_location where = std::source_location::current()) {
  const auto size = static_cast<std::size_t>(std::ranges::size(list));
  if (index >= size) {
    throw std::out_of_range(
        std::filesystem::path(where.file_name()).filename().string() + ":" + std::to_string(where.line()) +
        ": " +
        (size == 0 ? "the list is empty"
                   : "a list of " + std::to_string(size) + " has no item " + std::to_string(index)));
  }
  return std::ranges::begin(list)[static_cast<std::ranges::range_difference_t<List>>(index)];
}

template <std::ranges::random_access_range List>
decltype(auto) firstOf(List&& list, const std::source_location where = std::source_location::current()) {
  return itemOf(std::forward<List>(list), 0, where);
}

template <std::ranges::random_access_range List>
decltype(auto) lastOf(List&& list, const std::source_location where = std::source_location::current()) {
  const auto size = static_cast<std::size_t>(std::ranges::size(list));
  return itemOf(std::forward<List>(list), size == 0 ? 0 : size - 1, where);
}

}  // namespace beltsim
