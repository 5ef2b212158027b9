#pragma once

#include <span>
#include <vector>

#include "runtime/assets.h"
#include "runtime/symbol.h"

namespace beltsim {

// Reads the clip tables of docs/clips.md. The placements name their symbols but are not yet linked to them.
// Throws std::runtime_error, with the sheet and the line, at the first mistake.
std::vector<Symbol> readSymbols(std::span<const ClipSheet> sheets);

}  // namespace beltsim
