#include <windows.h>

#include <vector>

#include "os/program_start.h"
#include "os/system_error.h"
#include "os/wide_path_win32.h"

namespace {

// The folder of the running executable with a trailing separator; empty when it is unknown.
std::wstring ExecutableFolder() {
  std::vector<wchar_t> buffer(MAX_PATH + 1);
  for (;;) {
    const DWORD n = GetModuleFileNameW(nullptr, buffer.data(), static_cast<DWORD>(buffer.size()));
    if (n == 0) return {};
    if (n < buffer.size()) {
      std::wstring path(buffer.data(), n);
      const std::size_t slash = path.find_last_of(L"\\/");
      return slash == std::wstring::npos ? std::wstring() : path.substr(0, slash + 1);
    }
    buffer.resize(buffer.size() * 2);
  }
}

// argument quoted for CommandLineToArgvW: inside double quotes, a run of backslashes doubled
// where it precedes a quote (or the closing quote), and each quote escaped.
std::wstring Quoted(const std::wstring& argument) {
  std::wstring quoted = L"\"";
  std::size_t backslashes = 0;
  for (const wchar_t c : argument) {
    if (c == L'\\') {
      ++backslashes;
      continue;
    }
    quoted.append(c == L'"' ? 2 * backslashes + 1 : backslashes, L'\\');
    backslashes = 0;
    quoted += c;
  }
  quoted.append(2 * backslashes, L'\\');
  return quoted + L"\"";
}

}  // namespace

ProgramStart StartProgramBeside(const std::string& file_name,
                                const std::vector<std::string>& arguments) {
  ProgramStart start;
  std::wstring name;
  const std::wstring folder = ExecutableFolder();
  if (folder.empty() || !Utf8ToWide(file_name, &name)) {
    start.path = file_name;
    start.problem = "the folder of this program is unknown";
    return start;
  }
  const std::wstring program = folder + name;
  WideToUtf8(program, &start.path);
  // The full path as the program name, so that neither PATH nor the current folder is searched.
  std::wstring command = Quoted(program);
  for (const std::string& argument : arguments) {
    std::wstring wide;
    if (!Utf8ToWide(argument, &wide)) {
      start.problem = "an argument is not valid UTF-8";
      return start;
    }
    command += L" " + Quoted(wide);
  }
  STARTUPINFOW startup = {};
  startup.cb = sizeof startup;
  PROCESS_INFORMATION process = {};
  if (!CreateProcessW(program.c_str(), command.data(), nullptr, nullptr, FALSE, 0, nullptr, nullptr,
                      &startup, &process)) {
    start.problem = SystemErrorText(static_cast<int>(GetLastError()));
    return start;
  }
  CloseHandle(process.hThread);
  CloseHandle(process.hProcess);
  start.started = true;
  return start;
}

std::string AbsolutePath(const std::string& path) {
  std::wstring wide;
  std::wstring full;
  std::string absolute;
  if (!Utf8ToWide(path, &wide) || !FullPath(wide, &full) || !WideToUtf8(full, &absolute))
    return path;
  return absolute;
}
