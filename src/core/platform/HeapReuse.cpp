#include "platform/HeapReuse.h"

#include <cstddef>  // defines __GLIBC__ where the C library is glibc
#if defined(__GLIBC__)
#include <malloc.h>
#endif

namespace copybook {

void keepFreedMemoryForReuse() {
#if defined(__GLIBC__)
    // Blocks below 32 MB come from the heap, and the heap's top is handed
    // back only past 64 MB; both are limits, not reservations.
    mallopt(M_MMAP_THRESHOLD, 32 * 1024 * 1024);
    mallopt(M_TRIM_THRESHOLD, 64 * 1024 * 1024);
#endif
}

}  // namespace copybook
