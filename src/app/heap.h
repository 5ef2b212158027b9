#pragma once

#include <malloc.h>

namespace beltsim {

// Keeps the heap from growing far beyond what is in use. To be called before any thread starts.
inline void prepareHeap() {
  // Otherwise each decoding thread has a heap of its own, and keeps memory that the others cannot reuse.
  mallopt(M_ARENA_MAX, 1);
  // Large pictures get pages of their own, and so leave no holes when they go.
  mallopt(M_MMAP_THRESHOLD, 1 << 20);
  // A page of cards goes and the next comes: that much is not worth giving back.
  mallopt(M_TRIM_THRESHOLD, 8 << 20);
}

}  // namespace beltsim
