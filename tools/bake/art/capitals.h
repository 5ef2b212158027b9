#pragma once

#include <string>
#include <vector>

namespace beltsim {

struct Shot;

// The height, in units, of a capital of the smallest words that a picture is drawn with: each line set in
// capitals alone, in its own font, size and transforms, and measured by its ink, without stroke or filter.
// Words marked `data-ornament` are part of the look and not read, and do not count. 0 when there are none.
float smallestCapital(const std::vector<std::string>& documents, const Shot& shot);

}  // namespace beltsim
