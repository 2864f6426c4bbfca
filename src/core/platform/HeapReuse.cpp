#include "core/platform/HeapReuse.h"

#include <algorithm>
#include <cstdint>
#include <cstdlib>
#include <iterator>
#if defined(__GLIBC__)
#include <malloc.h>
#include <sys/mman.h>
#endif

namespace copybook {

namespace {
#if defined(__GLIBC__)
// Blocks below this come from the heap; larger ones are mapped on their own.
constexpr std::size_t kMapThreshold = std::size_t(32) << 20;
// The heap's free top is handed back to the kernel only past this.
constexpr std::size_t kTrimThreshold = std::size_t(64) << 20;
#endif
}  // namespace

void keepFreedMemoryForReuse() {
#if defined(__GLIBC__)
    mallopt(M_MMAP_THRESHOLD, int(kMapThreshold));
    mallopt(M_TRIM_THRESHOLD, int(kTrimThreshold));
#endif
}

void prepareHeapFor(std::size_t bytes) {
#if defined(__GLIBC__) && defined(MADV_HUGEPAGE)
    // The free top of the heap is where the coming blocks will be cut from.
    const std::size_t top = mallinfo2().keepcost;
    if (top >= bytes) return;
    // Growing past the trim threshold would be handed straight back.
    const std::size_t margin = std::size_t(4) << 20;
    const std::size_t grow =
        std::min(bytes - top, kTrimThreshold > top + margin ? kTrimThreshold - top - margin : 0);
    const std::size_t piece = kMapThreshold / 2;
    void* pieces[kTrimThreshold / piece + 1] = {};
    std::size_t count = 0;
    for (std::size_t got = 0; got < grow && count < std::size(pieces); got += piece) {
        const std::size_t size = std::min(piece, grow - got);
        void* block = std::malloc(size);
        if (!block) break;
        pieces[count++] = block;
        const std::uintptr_t page = 4096;
        const auto begin = (reinterpret_cast<std::uintptr_t>(block) + page - 1) & ~(page - 1);
        const auto end = (reinterpret_cast<std::uintptr_t>(block) + size) & ~(page - 1);
        if (end > begin) madvise(reinterpret_cast<void*>(begin), end - begin, MADV_HUGEPAGE);
    }
    // Freed from the last, the pieces join the heap's top again.
    while (count > 0) std::free(pieces[--count]);
#else
    (void)bytes;
#endif
}

}  // namespace copybook
