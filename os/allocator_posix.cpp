#include "os/allocator.h"

#include <cstdint>
#include <cstdlib>  // defines __GLIBC__ on the GNU C library

#if defined(__GLIBC__)
#include <malloc.h>
#include <sys/mman.h>
#include <unistd.h>
#endif

namespace {

// About what the heap of a conversion with every table full reaches; every conversion stays
// below it, since the tables have fixed maximum sizes.
constexpr std::size_t kWarmHeapBytes = 3u << 20;

#if defined(__GLIBC__) && defined(MADV_POPULATE_WRITE)
// Faults in the heap's next kWarmHeapBytes with one call instead of one trap per page: the block
// goes back to the top of the heap, which is kept (see below), and later blocks are cut from it.
// Without the call (older kernels) the pages fault in one by one as before.
void WarmHeap() {
  void* block = std::malloc(kWarmHeapBytes);
  if (block == nullptr) return;
  const auto page = static_cast<std::uintptr_t>(sysconf(_SC_PAGESIZE));
  const auto at = reinterpret_cast<std::uintptr_t>(block);
  const std::uintptr_t begin = (at + page - 1) & ~(page - 1);
  const std::uintptr_t end = (at + kWarmHeapBytes) & ~(page - 1);
  madvise(reinterpret_cast<void*>(begin), end - begin, MADV_POPULATE_WRITE);
  std::free(block);
}
#else
void WarmHeap() {}
#endif

}  // namespace

void KeepFreedMemoryForReuse() {
#if defined(__GLIBC__)
  // glibc returns the top of the heap above 128 KiB of free space and serves blocks from 128 KiB
  // up (a workbook's buffers) from mappings of their own that are unmapped when freed. A
  // conversion is a short run: keep up to 256 MiB of free heap and map blocks of their own only
  // from 32 MiB, the largest threshold glibc accepts.
  mallopt(M_TRIM_THRESHOLD, 256 * 1024 * 1024);
  mallopt(M_MMAP_THRESHOLD, 32 * 1024 * 1024);
  WarmHeap();
#endif
}
