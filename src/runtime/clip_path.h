#pragma once

#include <string>
#include <string_view>

#include "runtime/clip.h"

namespace beltsim {

enum class Search { kAll, kVisible };

// A path is instance names joined by dots. It names the descendant whose own name is the last one and whose
// ancestors include the others in that order; names between may be left out, so that art can be regrouped
// without breaking code. Of several matches the shallowest wins. Null when there is none.
Clip* findClip(const Clip& from, std::string_view path, Search search);

// The names of the clip and all its named ancestors.
std::string pathOf(const Clip& clip);

}  // namespace beltsim
