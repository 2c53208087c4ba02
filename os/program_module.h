// Loading a part of the program that lives in a library of its own and is loaded only when it is
// needed (the window on systems whose window toolkit is a set of shared libraries). POSIX only:
// program_module_posix.cpp.
#pragma once

#include <string>

// The one function a program module is entered by: main's arguments in, exit status out.
using ModuleEntry = int (*)(int argc, char** argv);

struct ModuleLoad {
  ModuleEntry entry = nullptr;  // null when the module could not be loaded
  std::string path;             // the module file that was tried
  std::string problem;          // why it could not be loaded, in the system's words
};

// Loads the library at relativePath from the folder of the running executable and finds the
// function entryName in it. The library stays loaded until the process ends.
ModuleLoad LoadProgramModule(const std::string& relativePath, const char* entryName);
