// RunApplication for a program whose window is a module of its own (window_entry.h): the module,
// and with it the window toolkit, is loaded only here, so a conversion never maps it.
#include <cstdio>

#include "app/run_application.h"
#include "app/window_entry.h"
#include "export/version.h"
#include "os/program_module.h"

#ifndef VARNOK_WINDOW_MODULE
#error "VARNOK_WINDOW_MODULE must give the window module's path relative to the executable"
#endif

int RunApplication(int argc, char** argv) {
  const ModuleLoad load = LoadProgramModule(VARNOK_WINDOW_MODULE, kWindowEntryName);
  if (load.entry == nullptr) {
    std::fprintf(stderr,
                 "%s: the window is not available: %s\n"
                 "The command line converts files: %s --help\n",
                 kProgramName, load.problem.c_str(), kProgramName);
    return 2;
  }
  return load.entry(argc, argv);
}
