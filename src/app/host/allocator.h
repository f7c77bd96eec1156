#pragma once

#if defined(__GLIBC__)
#include <malloc.h>
#endif

namespace tavrin {

/// The allocator's policy for the whole game, set once at the start of `main`, before anything allocates much. Only
/// where the C library is one that takes these settings; elsewhere its own policy holds.
inline void SetAllocatorPolicy() {
#if defined(__GLIBC__)
  // From this size on, a block is mapped on its own, so that freeing it gives its memory back at once; below it, blocks
  // come from the heap, which seldom shrinks but gives a freed block to the next one that fits. Without a graphics
  // card a texture's pixels are such a block. In the town, at both window sizes, each texture that the game lets go (a
  // page of its atlases or of its glyphs) takes 512 KiB or more, and so is mapped; only the top rows of a small page of
  // the story take less. While the graphics driver sets itself up it allocates and frees a block of some 140 KiB more
  // than a hundred times: from the heap each takes the memory of the one before, where each mapped anew would be
  // zeroed and faulted in again, and the window would open later. The size is fixed, as the allocator would otherwise
  // raise it to the largest block freed so far, and so keep in the heap the textures that the game lets go.
  constexpr int kLeastMappedBytes = 256 * 1024;
  mallopt(M_MMAP_THRESHOLD, kLeastMappedBytes);
  // Each thread that allocates would otherwise take a heap of its own, which keeps what the thread frees.
  mallopt(M_ARENA_MAX, 1);
#endif
}

}  // namespace tavrin
