// Runs the real program the way a hostile tester does: with limits, with a chosen environment,
// with standard output pointed somewhere odd, and as a process that can be signalled.
#pragma once

#include <sys/types.h>

#include <string>
#include <utility>
#include <vector>

#include "tests/cli/program_run.h"

struct HostileSetup {
  std::vector<std::pair<std::string, std::string>> env;  // set on top of a display-less one
  std::string stdout_path;         // empty: a log file in scratch; "-": closed
  unsigned long file_limit = 0;    // RLIMIT_FSIZE in bytes; 0 for none
  unsigned long memory_limit = 0;  // RLIMIT_AS in bytes; 0 for none
};

struct HostileRun : ProgramRun {
  int signal = 0;  // the signal that ended the program, or 0
};

// Starts the program in folder; its logs go to scratch. The process id, or -1.
pid_t StartHostile(const std::string& folder, const std::vector<std::string>& args,
                   const std::string& scratch, const HostileSetup& setup = {});
// Waits for a started program and collects what it said.
HostileRun FinishHostile(pid_t pid, const std::string& scratch);
// Both at once.
HostileRun RunHostile(const std::string& folder, const std::vector<std::string>& args,
                      const std::string& scratch, const HostileSetup& setup = {});
