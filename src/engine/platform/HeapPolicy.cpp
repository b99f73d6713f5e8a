#include "engine/platform/HeapPolicy.h"

#if defined(__GLIBC__)
#include <malloc.h>
#endif

namespace engine {

namespace {
constexpr int kOwnPagesFromBytes = 128 * 1024;
} // namespace

void KeepLargeBuffersApart() {
#if defined(__GLIBC__)
    ::mallopt(M_MMAP_THRESHOLD, kOwnPagesFromBytes);
#endif
}

} // namespace engine
