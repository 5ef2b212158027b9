#pragma once

#include <string>
#include <string_view>

namespace beltsim {

// Builds a handle name in camel case: the stem takes a capital when a prefix stands before it.
std::string voiceName(std::string_view prefix, std::string_view stem, std::string_view suffix);

}  // namespace beltsim
