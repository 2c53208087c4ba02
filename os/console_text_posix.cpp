/*
 * Passes bytes and arguments through unconverted; an empty text writes nothing and counts as
 * success.
 */
#include "os/console_text.h"

bool WriteText(std::FILE* stream, const std::string& text) {
  return std::fwrite(text.data(), 1, text.size(), stream) == text.size();
}

std::vector<std::string> ProgramArguments(int argc, char** argv) {
  return std::vector<std::string>(argv, argv + argc);
}
