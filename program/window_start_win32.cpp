// RunApplication for the console twin VarnokDataExporter.com on Windows: the window is the
// windowed VarnokDataExporter.exe beside it, started without a console and not waited for, so
// the shell gets its prompt back at once.
#include <cstdio>
#include <cstring>
#include <string>
#include <vector>

#include "app/run_application.h"
#include "export/version.h"
#include "os/program_start.h"

int RunApplication(int argc, char** argv) {
  // The request comes as main builds it: the program, then "--open FILE" or nothing. The file
  // goes on as an absolute path, so it means the same whatever folder the window works in.
  std::vector<std::string> arguments;
  if (argc >= 3 && std::strcmp(argv[1], "--open") == 0)
    arguments = {"--open", AbsolutePath(argv[2])};
  const std::string window = std::string(kProgramName) + ".exe";
  const ProgramStart start = StartProgramBeside(window, arguments);
  if (start.started) return 0;
  std::fprintf(stderr,
               "%s: the window is not available: cannot start %s: %s\n"
               "The command line converts files: %s --help\n",
               kProgramName, start.path.c_str(), start.problem.c_str(), kProgramName);
  return 2;
}
