#pragma once

#include <string>
#include <string_view>
#include <vector>

namespace beltsim {

// The catalogue's tables write a list of names as one text, with a space between two names.
std::vector<std::string_view> splitWords(std::string_view list);
bool hasWord(std::string_view list, std::string_view word);

// Builds a handle name in camel case: the stem takes a capital when a prefix stands before it.
std::string voiceName(std::string_view prefix, std::string_view stem, std::string_view suffix);

}  // namespace beltsim
