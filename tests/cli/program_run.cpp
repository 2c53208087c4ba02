#include "tests/cli/program_run.h"

#include <sys/wait.h>

#include <cstdlib>

#include "tests/support/scratch_folder.h"

#ifndef VARNOK_EXECUTABLE
#error "VARNOK_EXECUTABLE must name the built program"
#endif

namespace {

// The argument in single quotes for the shell.
std::string Quoted(const std::string& arg) {
  std::string quoted = "'";
  for (char c : arg) quoted += c == '\'' ? std::string("'\\''") : std::string(1, c);
  return quoted + "'";
}

}  // namespace

ProgramRun RunProgram(const std::string& folder, const std::vector<std::string>& args,
                      const std::string& scratch) {
  const std::string out = scratch + "/stdout.txt";
  const std::string err = scratch + "/stderr.txt";
  // No display: a run that would open the window must fail instead, and never hang.
  std::string command = "cd " + Quoted(folder) +
                        " && timeout 30 env -u DISPLAY -u WAYLAND_DISPLAY -u QT_QPA_PLATFORM " +
                        Quoted(VARNOK_EXECUTABLE);
  for (const std::string& arg : args) command += " " + Quoted(arg);
  command += " > " + Quoted(out) + " 2> " + Quoted(err);
  const int raw = std::system(command.c_str());
  ProgramRun run;
  run.status = WIFEXITED(raw) ? WEXITSTATUS(raw) : -1;
  run.out = ReadFileText(out);
  run.err = ReadFileText(err);
  return run;
}
