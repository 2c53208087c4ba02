// Entry point of VarnokDataExporter: the window when asked for (no arguments, or --open FILE),
// otherwise the command-line converter.
#include <cstring>

#include "cli/command_line.h"
#ifdef VARNOK_WITH_WINDOW
#include "app/run_application.h"
#endif

namespace {

// True when the arguments ask for the window rather than a conversion.
bool WantsWindow(int argc, char** argv) {
  return argc == 1 || (argc >= 2 && std::strcmp(argv[1], "--open") == 0);
}

}  // namespace

int main(int argc, char** argv) {
#ifdef VARNOK_WITH_WINDOW
  if (WantsWindow(argc, argv)) return RunApplication(argc, argv);
#else
  (void)WantsWindow;
#endif
  return RunCommandLine(argc, argv);
}
