// Writes raw streams as compound documents for independent readers to check:
//   cfb_stream_driver FOLDER SIZE...
// gives FOLDER/stream-SIZE.cfb (the document) and FOLDER/stream-SIZE.bin (its stream's bytes).
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <fstream>
#include <string>
#include <vector>

#include "cfb/compound_document.h"

namespace {

std::vector<std::uint8_t> Pattern(std::uint32_t size) {
  std::vector<std::uint8_t> bytes(size);
  // Starts a xorshift generator from a state derived from the size, so one size gives the same
  // bytes on every run and two sizes never share a starting state.
  std::uint32_t x = size * 2654435761u + 1;
  for (std::uint8_t& b : bytes) {
    x ^= x << 13;
    x ^= x >> 17;
    x ^= x << 5;
    // Takes the top byte of the 32-bit state after each round.
    b = static_cast<std::uint8_t>(x >> 24);
  }
  return bytes;
}

bool WriteFile(const std::string& path, const std::uint8_t* data, std::size_t size) {
  std::ofstream out(path, std::ios::binary);
  out.write(reinterpret_cast<const char*>(data), static_cast<std::streamsize>(size));
  return static_cast<bool>(out);
}

bool WriteCase(const std::string& folder, std::uint32_t size) {
  const std::string base = folder + "/stream-" + std::to_string(size);
  const std::vector<std::uint8_t> bytes = Pattern(size);
  ByteSink document;
  if (AppendCfbDocument(&document, u"Workbook", bytes) != CfbError::kNone) return false;
  return WriteFile(base + ".cfb", document.Data(), document.Size()) &&
         WriteFile(base + ".bin", bytes.data(), size);
}

}  // namespace

int main(int argc, char** argv) {
  if (argc < 3) {
    std::fprintf(stderr, "usage: %s FOLDER SIZE...\n", argv[0]);
    return 2;
  }
  for (int i = 2; i < argc; ++i) {
    const auto size = static_cast<std::uint32_t>(std::strtoul(argv[i], nullptr, 10));
    // Ends at the first failing size, leaving later sizes unwritten; exit status 1 means a failed
    // write, 2 wrong usage.
    if (!WriteCase(argv[1], size)) {
      std::fprintf(stderr, "cannot write the document of %u bytes\n", size);
      return 1;
    }
  }
  return 0;
}
