/*
 * Splits lists separated by spaces by cutting words off the front of a view, without copying text.
 * The words returned point into the caller's list and must not outlive it.
 */
#include "catalogue/words.h"

#include <algorithm>
#include <cctype>

namespace beltsim {
namespace {

std::string_view takeWord(std::string_view& list) {
  const std::string_view word = list.substr(0, list.find(' '));
  // The last word has no space after it, so the minimum keeps the cut within the list.
  list.remove_prefix(std::min(word.size() + 1, list.size()));
  return word;
}

}  // namespace

std::vector<std::string_view> splitWords(std::string_view list) {
  std::vector<std::string_view> words;
  while (!list.empty()) words.push_back(takeWord(list));
  return words;
}

bool hasWord(std::string_view list, std::string_view word) {
  while (!list.empty()) {
    if (takeWord(list) == word) return true;
  }
  return false;
}

std::string voiceName(std::string_view prefix, std::string_view stem, std::string_view suffix) {
  std::string name;
  name.reserve(prefix.size() + stem.size() + suffix.size());
  name.append(prefix).append(stem).append(suffix);
  if (!prefix.empty()) name[prefix.size()] = static_cast<char>(std::toupper(name[prefix.size()]));
  return name;
}

}  // namespace beltsim
