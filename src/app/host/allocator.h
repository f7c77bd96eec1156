#pragma once

#if defined(__GLIBC__)
#include <malloc.h>
#endif

namespace tavrin {

/// The allocator's policy for the whole game, set once at the start of `main`, before anything allocates much. Only
/// where the C library is one that takes these settings; elsewhere its own policy holds.
inline void SetAllocatorPolicy() {
#if defined(__GLIBC__)
  // Every large block, as a texture's pixels are without a graphics card, is mapped on its own, so that freeing it
  // gives its memory back at once; otherwise, once a large block is freed, blocks up to its size come from the heap,
  // which seldom shrinks.
  constexpr int kLeastMappedBytes = 128 * 1024;
  mallopt(M_MMAP_THRESHOLD, kLeastMappedBytes);
  // Each thread that allocates would otherwise take a heap of its own, which keeps what the thread frees.
  mallopt(M_ARENA_MAX, 1);
#endif
}

}  // namespace tavrin
