/*
 * Searches the tree level by level for a dotted path, and builds such a path from a clip's
 * ancestors.
 */
#include "runtime/clip_path.h"

#include <vector>

#include "runtime/text.h"

namespace beltsim {

Clip* findClip(const Clip& from, std::string_view path, Search search) {
  struct Visit {
    const Clip* clip;
    std::size_t matched;  // how many of the names it and its ancestors have used up
  };
  const auto names = split(path, ".");
  if (names.empty()) return nullptr;
  std::vector<Visit> queue{{&from, 0}};
  for (std::size_t head = 0; head < queue.size(); ++head) {
    // Copied, since push_back() below may move the queue's storage.
    const auto [clip, matched] = queue[head];
    for (const auto& child : clip->children()) {
      if (search == Search::kVisible && !child->isVisible()) continue;
      // For "a.c", a child "a" raises the count to 1 and an unmatched "b" below passes it on, so a
      // "c" under that "b" is found.
      const bool isMatch = child->name() == names[matched];
      if (isMatch && matched + 1 == names.size()) return child.get();
      if (!child->children().empty()) queue.push_back({child.get(), isMatch ? matched + 1 : matched});
    }
  }
  return nullptr;
}

std::string pathOf(const Clip& clip) {
  std::string path = clip.parent() == nullptr ? "" : pathOf(*clip.parent());
  if (!path.empty() && !clip.name().empty()) path += '.';
  return path += clip.name();
}

}  // namespace beltsim
