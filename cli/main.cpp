// Entry point of VarnokDataExporter: the window when asked for (no arguments, or --open [FILE]),
// otherwise the command-line converter.
#include <string>

#include "cli/command_line.h"
#ifdef VARNOK_WITH_WINDOW
#include "app/run_application.h"
#endif

int main(int argc, char** argv) {
#ifdef VARNOK_WITH_WINDOW
  std::string file;
  if (WantsWindow(argc, argv, &file)) {
    // The window reads its request in one form only: the program, then "--open FILE" or nothing.
    std::string open = "--open";
    char* windowArgv[] = {argv[0], open.data(), file.data(), nullptr};
    return RunApplication(file.empty() ? 1 : 3, windowArgv);
  }
#endif
  return RunCommandLine(argc, argv);
}
