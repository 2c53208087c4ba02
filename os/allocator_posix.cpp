#include "os/allocator.h"

#include <cstdlib>  // defines __GLIBC__ on the GNU C library

#if defined(__GLIBC__)
#include <malloc.h>
#endif

void KeepFreedMemoryForReuse() {
#if defined(__GLIBC__)
  // glibc returns the top of the heap above 128 KiB of free space and serves blocks from 128 KiB
  // up (a workbook's buffers) from mappings of their own that are unmapped when freed. A
  // conversion is a short run: keep up to 256 MiB of free heap and map blocks of their own only
  // from 32 MiB, the largest threshold glibc accepts.
  mallopt(M_TRIM_THRESHOLD, 256 * 1024 * 1024);
  mallopt(M_MMAP_THRESHOLD, 32 * 1024 * 1024);
#endif
}
