/*
 * Joins three parts into one handle name, so "yilpaskelt", "detrateand" and "HenshinSound" give
 * "yilpaskeltDetrateandHenshinSound"; without a prefix the stem keeps its case.
 */
#include "catalogue/voice_name.h"

#include <cctype>

namespace beltsim {
std::string voiceName(std::string_view prefix, std::string_view stem, std::string_view suffix) {
  std::string name;
  name.reserve(prefix.size() + stem.size() + suffix.size());
  name.append(prefix).append(stem).append(suffix);
  if (!prefix.empty()) name[prefix.size()] = static_cast<char>(std::toupper(name[prefix.size()]));
  return name;
}

}  // namespace beltsim
