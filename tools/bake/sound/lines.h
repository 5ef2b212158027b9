#pragma once

#include <filesystem>
#include <ostream>
#include <set>
#include <string>

namespace beltsim::studio {

// Writes one line for each key that the tables under `folder` make, with `registryKeys` among them:
// the key, its kind, its voice and the line that is spoken, tab-separated. The line is the wording that
// the key kept, with the name in it and `@` before each invented word, so that what is heard can be
// checked without baking.
void writeLines(const std::filesystem::path& folder, const std::set<std::string>& registryKeys,
                std::ostream& out);

}  // namespace beltsim::studio
