// The memory system has no standard streams. The C and C++ runtimes still hold code that would
// write to standard error (a message before an abort); here those writes, seeks and closes fail
// with EBADF instead of asking the host, so that the module imports nothing at all.
#include <cstdint>

#define VARNOK_WASI_CALL(name) extern "C" std::int32_t __imported_wasi_snapshot_preview1_##name

namespace {
constexpr std::int32_t kBadDescriptor = 8;  // the WASI number of EBADF
}  // namespace

VARNOK_WASI_CALL(fd_write)(std::int32_t, std::int32_t, std::int32_t, std::int32_t) {
  return kBadDescriptor;
}
VARNOK_WASI_CALL(fd_seek)(std::int32_t, std::int64_t, std::int32_t, std::int32_t) {
  return kBadDescriptor;
}
VARNOK_WASI_CALL(fd_close)(std::int32_t) { return kBadDescriptor; }
