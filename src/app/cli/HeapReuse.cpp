#include "cli/HeapReuse.h"

#include <cstddef>  // defines __GLIBC__ where the C library is glibc
#if defined(__GLIBC__)
#include <malloc.h>
#endif

namespace copybook::cli {

void keepFreedMemoryForReuse() {
#if defined(__GLIBC__)
    // Blocks below 32 MB come from the heap, and the heap's top is trimmed
    // only past 256 MB; both are limits, not reservations.
    mallopt(M_MMAP_THRESHOLD, 32 * 1024 * 1024);
    mallopt(M_TRIM_THRESHOLD, 256 * 1024 * 1024);
#endif
}

}  // namespace copybook::cli
