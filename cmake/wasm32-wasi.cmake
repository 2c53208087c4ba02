# Building the core for the browser: Debian's clang for wasm32-wasi with wasi-libc and libc++.
# The module is a reactor (no main; _initialize runs the constructors) that imports nothing.
set(CMAKE_SYSTEM_NAME Generic)
set(CMAKE_SYSTEM_PROCESSOR wasm32)

set(CMAKE_C_COMPILER clang-14)
set(CMAKE_CXX_COMPILER clang++-14)
set(CMAKE_C_COMPILER_TARGET wasm32-wasi)
set(CMAKE_CXX_COMPILER_TARGET wasm32-wasi)

# Debian's clang would also search the host's /usr/include; only the wasm32-wasi folders count.
# The wasm C++ runtime is built without exceptions.
set(wasi_includes "-nostdlibinc -isystem /usr/include/wasm32-wasi/c++/v1 -isystem /usr/include/wasm32-wasi")
set(CMAKE_C_FLAGS_INIT "${wasi_includes}")
set(CMAKE_CXX_FLAGS_INIT "${wasi_includes} -fno-exceptions")
# The include options above reach the link line too, where clang would warn that they are unused.
set(CMAKE_EXE_LINKER_FLAGS_INIT
    "-L/usr/lib/wasm32-wasi -mexec-model=reactor -Wl,--strip-all -Wno-unused-command-line-argument")

# Compiler checks link a program; a static library needs no start-up files.
set(CMAKE_TRY_COMPILE_TARGET_TYPE STATIC_LIBRARY)

set(CMAKE_FIND_ROOT_PATH /usr/lib/wasm32-wasi /usr/include/wasm32-wasi)
set(CMAKE_FIND_ROOT_PATH_MODE_PROGRAM NEVER)
set(CMAKE_FIND_ROOT_PATH_MODE_LIBRARY ONLY)
set(CMAKE_FIND_ROOT_PATH_MODE_INCLUDE ONLY)
set(CMAKE_FIND_ROOT_PATH_MODE_PACKAGE ONLY)
