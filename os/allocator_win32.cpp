#include "os/allocator.h"

// The Windows heap keeps freed blocks for reuse by itself; there is nothing to set.
void PrepareHeapForConversion() {}
