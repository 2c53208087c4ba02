// Writes raw streams through XlsCompoundFile for independent readers to check:
//   cfb_stream_driver FOLDER SIZE...
// gives FOLDER/stream-SIZE.cfb (the document) and FOLDER/stream-SIZE.bin (its stream's bytes).
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <fstream>
#include <string>
#include <vector>

#include "cfb/compound_file.h"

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

bool WriteCase(const std::string& folder, std::uint32_t size) {
  const std::string base = folder + "/stream-" + std::to_string(size);
  const std::vector<std::uint8_t> bytes = Pattern(size);
  XlsCompoundFile doc;
  // The chain stops at the first step that fails. Close belongs to it, so the .bin companion is
  // written only after the document has been completed and closed.
  if (!doc.Create((base + ".cfb").c_str()) || doc.CreateStream("Workbook") != 1 ||
      doc.WriteStream("Workbook", bytes.data(), size) != 1 || !doc.Close()) {
    return false;
  }
  std::ofstream out(base + ".bin", std::ios::binary);
  out.write(reinterpret_cast<const char*>(bytes.data()), static_cast<std::streamsize>(size));
  return static_cast<bool>(out);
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
