// rdt-make DESCRIPTION OUT.rdt: writes a codeplug image from its text description.
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>

#include "tools/rdt_builder.h"

namespace {

// Exit code 2 marks a wrong command line; failures to read, parse or write give 1.
int Usage() {
  std::fprintf(stderr,
               "Usage: rdt-make DESCRIPTION OUT.rdt\n"
               "Writes the codeplug image described by DESCRIPTION (see tools/README.md).\n");
  return 2;
}

bool ReadText(const char* path, std::string* text) {
  std::error_code ec;
  // The error_code overload reports a missing path as false instead of throwing, and directories
  // are turned away before the stream opens them.
  if (!std::filesystem::is_regular_file(path, ec)) return false;
  std::ifstream in(path, std::ios::binary);
  if (!in) return false;
  std::ostringstream buffer;
  // An empty file sets the fail bit of buffer, which is not tested, so it counts as an empty text.
  buffer << in.rdbuf();
  if (in.bad()) return false;
  *text = buffer.str();
  return true;
}

}  // namespace

int main(int argc, char** argv) {
  if (argc != 3) return Usage();
  std::string text;
  if (!ReadText(argv[1], &text)) {
    std::fprintf(stderr, "rdt-make: cannot read %s\n", argv[1]);
    return 1;
  }
  rdt::Description description;
  std::string error;
  if (!rdt::ParseDescription(text, &description, &error)) {
    std::fprintf(stderr, "rdt-make: %s: %s\n", argv[1], error.c_str());
    return 1;
  }
  // The message already names the output path, so none is added.
  if (!rdt::WriteRdtFile(argv[2], description, &error)) {
    std::fprintf(stderr, "rdt-make: %s\n", error.c_str());
    return 1;
  }
  return 0;
}
