// Settings of the C library's memory allocator for a run that builds large workbooks one after
// the other. One implementation per system (allocator_posix.cpp, allocator_win32.cpp).
#pragma once

// Keeps memory the program frees for its own reuse instead of handing it back to the system, so
// that the second workbook does not fault in again the pages the first one released, and may
// ask for the heap a conversion needs to be backed by huge pages.
void KeepFreedMemoryForReuse();
