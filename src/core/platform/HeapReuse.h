#pragma once

#include <cstddef>

namespace copybook {

// Keeps memory the process frees in its heap for the next allocation
// instead of handing it back to the kernel at once; page faults are dear on
// the virtual machines tablets and desktops run in. A long PDF compresses
// every page stream with a fresh zlib state of a few hundred kilobytes, and
// a drawing of a million points is tens of thousands of small blocks:
// returned and faulted in again each time, those pages cost a tenth of the
// export and six times the decoding of the drawing. Called once, first
// thing in main().
void keepFreedMemoryForReuse();

// Readies the heap for about `bytes` of blocks this thread is about to
// allocate (a drawing being decoded): the heap is grown ahead by what it
// lacks, and that memory is marked for large pages, so the blocks fault in
// two megabytes at a time instead of four kilobytes. Only a hint: where the
// kernel or the allocator cannot, nothing changes.
void prepareHeapFor(std::size_t bytes);

}  // namespace copybook
