#pragma once

#include <malloc.h>

namespace beltsim {

// Otherwise each decoding thread has a heap of its own, and keeps memory that the others cannot reuse. To be
// called before any thread starts.
inline void shareOneHeap() { mallopt(M_ARENA_MAX, 1); }

}  // namespace beltsim
