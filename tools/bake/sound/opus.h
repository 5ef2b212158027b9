#pragma once

#include <cstdint>
#include <span>
#include <vector>

#include "bake/sound/signal.h"

namespace beltsim::studio {

// A mono Ogg Opus file that decodes to exactly as many samples. A loop is coded with its own end
// before it and its own beginning after it, so that the codec leaves no edge at the seam.
std::vector<std::uint8_t> encodeOpus(const Signal& signal, bool isLoop);

Signal decodeOpus(std::span<const std::uint8_t> file);

}  // namespace beltsim::studio
