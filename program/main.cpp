// Entry point of VarnokDataExporter: the window when asked for (no arguments, or --open [FILE]),
// otherwise the command-line converter.
#include <string>
#include <vector>

#include "cli/command_line.h"
#include "os/console_text.h"
#include "os/output_file.h"
#ifdef VARNOK_WITH_WINDOW
#include "app/run_application.h"
#endif

int main(int argc, char** argv) {
  InstallOutputSafeguards();
  // The arguments in UTF-8 whatever the system's code page (Windows reads the wide command line).
  std::vector<std::string> arguments = ProgramArguments(argc, argv);
  std::vector<char*> pointers;
  for (std::string& argument : arguments) pointers.push_back(argument.data());
  pointers.push_back(nullptr);
  argc = static_cast<int>(arguments.size());
  argv = pointers.data();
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
