/*
 * Forwards to RunApplication under an exported, unmangled name, so that a lookup by text finds it.
 */
#include "app/window_entry.h"

#include "app/run_application.h"

extern "C" __attribute__((visibility("default"))) int VarnokRunWindow(int argc, char** argv) {
  return RunApplication(argc, argv);
}
