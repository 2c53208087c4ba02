// Stages a file through the file layer, then sends itself Ctrl+C while the file is staged: the
// layer's console handler must remove the staged file before the process ends. Exits 77 when
// the event cannot be sent (no console to send it through). Usage: interrupt_save TARGET
#include <windows.h>

#include <cstdio>

#include "os/output_file.h"

int main(int argc, char** argv) {
  if (argc != 2) return 2;
  OutputFile file;
  static const std::uint8_t kBytes[4096] = {1};
  if (file.Stage(argv[1], ReplaceRule::kReplace) != FileError::kNone ||
      file.Write(kBytes, sizeof kBytes) != FileError::kNone) {
    std::fprintf(stderr, "cannot stage %s\n", argv[1]);
    return 3;
  }
  if (!GenerateConsoleCtrlEvent(CTRL_C_EVENT, 0)) {
    std::fprintf(stderr, "GenerateConsoleCtrlEvent failed (error %lu)\n", GetLastError());
    return 77;
  }
  // The handler runs on a thread of its own; the process ends there before this returns.
  Sleep(10000);
  std::fprintf(stderr, "Ctrl+C did not end the process\n");
  return 4;
}
