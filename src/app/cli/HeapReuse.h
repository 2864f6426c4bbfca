#pragma once

namespace copybook::cli {

// Keeps memory the process frees in its heap for the next allocation
// instead of handing it back to the kernel at once. A long PDF compresses
// every page stream with a fresh zlib state of a few hundred kilobytes;
// returned and faulted in again for each page, those pages cost a tenth of
// the export. A command lives for one job, so holding on costs little.
void keepFreedMemoryForReuse();

}  // namespace copybook::cli
