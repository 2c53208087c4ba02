#include <windows.h>

#include "os/console_text.h"
#include "os/wide_path_win32.h"

namespace {

// The console behind stream, or nullptr when it is redirected to a file or a pipe.
HANDLE ConsoleOf(std::FILE* stream) {
  const HANDLE handle = GetStdHandle(stream == stderr ? STD_ERROR_HANDLE : STD_OUTPUT_HANDLE);
  DWORD mode = 0;
  if (handle == INVALID_HANDLE_VALUE || handle == nullptr || !GetConsoleMode(handle, &mode))
    return nullptr;
  return handle;
}

}  // namespace

bool WriteText(std::FILE* stream, const std::string& text) {
  const HANDLE console = ConsoleOf(stream);
  std::wstring wide;
  if (console == nullptr || !Utf8ToWide(text, &wide))
    return std::fwrite(text.data(), 1, text.size(), stream) == text.size();
  // What the C runtime still holds must come first.
  std::fflush(stream);
  DWORD written = 0;
  return WriteConsoleW(console, wide.data(), static_cast<DWORD>(wide.size()), &written, nullptr) !=
         0;
}

std::vector<std::string> ProgramArguments(int argc, char** argv) {
  int count = 0;
  wchar_t** wide = CommandLineToArgvW(GetCommandLineW(), &count);
  if (wide == nullptr) return std::vector<std::string>(argv, argv + argc);
  std::vector<std::string> arguments;
  for (int i = 0; i < count; ++i) {
    std::string utf8;
    WideToUtf8(wide[i], &utf8);
    arguments.push_back(utf8);
  }
  LocalFree(wide);
  return arguments;
}
