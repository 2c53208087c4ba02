// The web page's module compiled natively, on the memory system as in the browser: the in-process
// baseline for the wasm module. Converts the codeplug RUNS times as the page does (bytes in,
// its three workbooks out) and prints the time of each conversion in microseconds, as JSON.
//
//   bench_web_module_native CODEPLUG.rdt RUNS
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <fstream>
#include <iterator>
#include <string>
#include <vector>

#include "web/module/page_module.h"

namespace {

// Contacts, channels, lists.
constexpr int kWorkbooks = 3;

bool ConvertOnce(const std::vector<char>& bytes, const std::string& name) {
  std::memcpy(VarnokInput(static_cast<std::uint32_t>(bytes.size())), bytes.data(), bytes.size());
  std::memcpy(VarnokName(static_cast<std::uint32_t>(name.size())), name.data(), name.size());
  if (VarnokConvert(static_cast<double>(bytes.size())) != 0) return false;
  for (int i = 0; i < kWorkbooks; ++i)
    if (VarnokOutputSize(i) == 0) return false;
  return true;
}

}  // namespace

int main(int argc, char** argv) {
  if (argc != 3) {
    std::fprintf(stderr, "usage: %s CODEPLUG.rdt RUNS\n", argv[0]);
    return 2;
  }
  std::ifstream in(argv[1], std::ios::binary);
  const std::vector<char> bytes((std::istreambuf_iterator<char>(in)),
                                std::istreambuf_iterator<char>());
  const int runs = std::atoi(argv[2]);
  const std::string name = "bench.rdt";
  std::printf("{\"us\":[");
  for (int i = 0; i < runs; ++i) {
    const auto start = std::chrono::steady_clock::now();
    if (!ConvertOnce(bytes, name)) {
      std::fprintf(stderr, "conversion failed\n");
      return 1;
    }
    const std::chrono::duration<double, std::micro> took = std::chrono::steady_clock::now() - start;
    std::printf("%s%.1f", i > 0 ? "," : "", took.count());
  }
  std::printf("],\"bytes\":[");
  for (int i = 0; i < kWorkbooks; ++i) std::printf("%s%u", i > 0 ? "," : "", VarnokOutputSize(i));
  std::printf("]}\n");
  return 0;
}
