// A stand-in for the windowed program in the tests of the console twin: writes the arguments it
// was started with (as CommandLineToArgvW reads them, one UTF-8 line each, the program name left
// out) to arguments.txt in its own folder, written under another name first and renamed, so
// that the file appears complete.
#include <windows.h>

#include <string>
#include <vector>

namespace {

// The folder of this program with a trailing separator.
std::wstring OwnFolder() {
  std::vector<wchar_t> buffer(32768);
  const DWORD n = GetModuleFileNameW(nullptr, buffer.data(), static_cast<DWORD>(buffer.size()));
  std::wstring path(buffer.data(), n);
  return path.substr(0, path.find_last_of(L'\\') + 1);
}

std::string Utf8(const wchar_t* wide) {
  const int n = WideCharToMultiByte(CP_UTF8, 0, wide, -1, nullptr, 0, nullptr, nullptr);
  std::string text(static_cast<std::size_t>(n > 0 ? n : 1), '\0');
  WideCharToMultiByte(CP_UTF8, 0, wide, -1, text.data(), n, nullptr, nullptr);
  text.pop_back();
  return text;
}

}  // namespace

int main() {
  int count = 0;
  wchar_t** arguments = CommandLineToArgvW(GetCommandLineW(), &count);
  if (arguments == nullptr) return 1;
  std::string lines;
  for (int i = 1; i < count; ++i) lines += Utf8(arguments[i]) + "\n";
  const std::wstring folder = OwnFolder();
  const std::wstring staged = folder + L"arguments.tmp";
  const HANDLE file = CreateFileW(staged.c_str(), GENERIC_WRITE, 0, nullptr, CREATE_ALWAYS,
                                  FILE_ATTRIBUTE_NORMAL, nullptr);
  if (file == INVALID_HANDLE_VALUE) return 1;
  DWORD written = 0;
  const bool ok =
      WriteFile(file, lines.data(), static_cast<DWORD>(lines.size()), &written, nullptr) &&
      written == lines.size();
  CloseHandle(file);
  if (!ok) return 1;
  return MoveFileExW(staged.c_str(), (folder + L"arguments.txt").c_str(), MOVEFILE_REPLACE_EXISTING)
             ? 0
             : 1;
}
