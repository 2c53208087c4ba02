#include "os/allocator.h"

#include <cstdint>
#include <cstdlib>  // defines __GLIBC__ on the GNU C library

#if defined(__GLIBC__)
#include <malloc.h>
#include <sys/mman.h>
#endif

namespace {

constexpr std::uintptr_t kHugePage = 2u << 20;
// One huge page: about what the heap of a conversion with every table full reaches (a little
// over 2 MiB; the tables have fixed maximum sizes). A second one would be cleared whole for the
// few small pages' worth that spill over.
constexpr std::size_t kHugeHeapBytes = kHugePage;
// A block that starts this close before a 2 MiB boundary counts as starting on it.
constexpr std::uintptr_t kNearBoundary = 8192;

#if defined(__GLIBC__) && defined(MADV_HUGEPAGE)
// Held for the whole run, so that a leak checker sees it in use; volatile, since the compiler
// would otherwise drop a block that is never read, and the allocation with it.
void* volatile heap_padding = nullptr;

std::uintptr_t NextBoundary(std::uintptr_t at) { return (at + kHugePage - 1) & ~(kHugePage - 1); }

// Grows the heap from a 2 MiB boundary and asks for its first kHugeHeapBytes to be backed by a
// huge page as it is first touched. A fresh small page costs a trap and a clearing of its own,
// which on a virtual machine comes to microseconds, and a full conversion would touch some 500 of
// them; a huge page costs a fraction of its 512 small ones. A large block is cut from the top of
// the heap: where the top does not start near a boundary, a block held for good (address space
// only, never touched) moves it up to one. The reserve then goes back to the top of the heap, which
// is kept (see below), and later blocks are cut from it. Where huge pages are off, madvise does
// nothing and the heap works as before.
void ReserveHugeHeap() {
  void* block = std::malloc(kHugeHeapBytes + kHugePage);
  if (block == nullptr) return;
  auto at = reinterpret_cast<std::uintptr_t>(block);
  if (NextBoundary(at) - at > kNearBoundary) {
    std::free(block);
    heap_padding = std::malloc(NextBoundary(at) - at - kNearBoundary / 2);
    block = std::malloc(kHugeHeapBytes + kHugePage);
    if (block == nullptr) return;
    at = reinterpret_cast<std::uintptr_t>(block);
  }
  madvise(reinterpret_cast<void*>(NextBoundary(at)), kHugeHeapBytes, MADV_HUGEPAGE);
  std::free(block);
}
#else
void ReserveHugeHeap() {}
#endif

}  // namespace

// Measured with whole conversions of a codeplug with every table full, alternated in one run
// (150 rounds, medians): 4.8 ms with neither device below, 4.4 ms with the huge page alone,
// 3.8 ms with both.
void PrepareHeapForConversion() {
#if defined(__GLIBC__)
  // glibc returns the top of the heap above 128 KiB of free space and serves blocks from 128 KiB
  // up (a workbook's buffers) from mappings of their own that are unmapped when freed. A
  // conversion is a short run: keep up to 256 MiB of free heap and map blocks of their own only
  // from 32 MiB, the largest threshold glibc accepts. The second workbook then reuses the pages
  // the first one freed instead of faulting in fresh ones, and the huge page stays the heap's.
  mallopt(M_TRIM_THRESHOLD, 256 * 1024 * 1024);
  mallopt(M_MMAP_THRESHOLD, 32 * 1024 * 1024);
  ReserveHugeHeap();
#endif
}
