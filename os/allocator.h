// The heap of a conversion: a short run that builds large workbooks one after the other. One
// implementation per system (allocator_posix.cpp, allocator_win32.cpp), which holds the settings
// and the reasons measured for them; callers only say that a conversion starts.
#pragma once

// Sets the heap up for the conversion that follows; called once, before it.
void PrepareHeapForConversion();
