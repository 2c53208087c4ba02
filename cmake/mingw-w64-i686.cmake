# The 32-bit Windows program (x86, for 32-bit Windows), cross-built with mingw-w64.
set(CMAKE_SYSTEM_PROCESSOR i686)
set(mingw_prefix i686-w64-mingw32)
include(${CMAKE_CURRENT_LIST_DIR}/mingw-w64.cmake)
