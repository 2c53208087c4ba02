// Entry point of the windowed VarnokDataExporter.exe on Windows (its console twin is the .com):
// always the window, with no console. A file given on the command line, as Explorer passes it
// for "Open with" or a drop on the icon, opens at start as with --open.
#include <string>
#include <vector>

#include "app/run_application.h"
#include "os/console_text.h"

int main(int argc, char** argv) {
  // The arguments in UTF-8, read from the wide command line.
  std::vector<std::string> arguments = ProgramArguments(argc, argv);
  std::vector<char*> pointers;
  for (std::string& argument : arguments) pointers.push_back(argument.data());
  pointers.push_back(nullptr);
  return RunApplication(static_cast<int>(arguments.size()), pointers.data());
}
