#include "runtime/pack.h"

// The assembler copies the file in as it is, which takes a moment however large the library grows.
asm(".pushsection .rodata\n"
    ".global beltsimPackBegin, beltsimPackEnd\n"
    "beltsimPackBegin:\n"
    ".incbin \"" BELTSIM_PACK_FILE
    "\"\n"
    "beltsimPackEnd:\n"
    ".popsection\n");

extern "C" const std::uint8_t beltsimPackBegin[];
extern "C" const std::uint8_t beltsimPackEnd[];

namespace beltsim {

std::span<const std::uint8_t> linkedPackBytes() { return {+beltsimPackBegin, +beltsimPackEnd}; }

}  // namespace beltsim
