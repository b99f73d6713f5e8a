#include "engine/platform/HeapPolicy.h"

#if defined(__GLIBC__)
#include <malloc.h>
#endif

namespace engine {

void KeepLargeBuffersApart() {
#if defined(__GLIBC__)
    constexpr int kOwnPagesFromBytes = 128 * 1024;
    ::mallopt(M_MMAP_THRESHOLD, kOwnPagesFromBytes);
    // Each thread that allocates (loaders, sound, the rasteriser's) would otherwise get
    // a heap of its own, whose freed memory no other thread reuses.
    constexpr int kHeaps = 2;
    ::mallopt(M_ARENA_MAX, kHeaps);
#endif
}

void ReleaseFreedMemory() {
#if defined(__GLIBC__)
    ::malloc_trim(0);
#endif
}

} // namespace engine
