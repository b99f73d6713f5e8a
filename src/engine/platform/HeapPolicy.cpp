#include "engine/platform/HeapPolicy.h"

#if defined(__GLIBC__)
#include <malloc.h>
#endif

namespace engine {

void KeepLargeBuffersApart() {
#if defined(__GLIBC__)
    constexpr int kOwnPagesFromBytes = 128 * 1024;
    ::mallopt(M_MMAP_THRESHOLD, kOwnPagesFromBytes);
#endif
}

} // namespace engine
