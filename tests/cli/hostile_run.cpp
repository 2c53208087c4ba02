/*
 * Runs the executable in a forked child under the limits, environment and output a test asks for,
 * then turns the way it ended into a HostileRun. Starting and finishing are separate calls, so a
 * test can signal a run or overlap two. Both calls need the same scratch, and overlapping runs one
 * each, since the log names are fixed.
 */
#include "tests/cli/hostile_run.h"

#include <fcntl.h>
#include <stdlib.h>
#include <sys/resource.h>
#include <sys/wait.h>
#include <unistd.h>

#include "tests/support/scratch_folder.h"

namespace {

// In the child: the environment, the limits and the standard streams, then the program.
[[noreturn]] void ExecProgram(const std::string& folder, const std::vector<std::string>& args,
                              const std::string& scratch, const HostileSetup& setup) {
  for (const char* name : {"DISPLAY", "WAYLAND_DISPLAY", "QT_QPA_PLATFORM"}) ::unsetenv(name);
  for (const auto& [name, value] : setup.env) ::setenv(name.c_str(), value.c_str(), 1);
  // Limits outlast execv, so the program starts already under them.
  if (setup.file_limit != 0) {
    const rlimit limit{setup.file_limit, setup.file_limit};
    ::setrlimit(RLIMIT_FSIZE, &limit);
  }
  if (setup.memory_limit != 0) {
    const rlimit limit{setup.memory_limit, setup.memory_limit};
    ::setrlimit(RLIMIT_AS, &limit);
  }
  const std::string out = setup.stdout_path.empty() ? scratch + "/stdout.txt" : setup.stdout_path;
  const int err = ::open((scratch + "/stderr.txt").c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0644);
  ::dup2(err, 2);
  // Closed only after stderr.txt is open: open takes the lowest free descriptor, which could
  // otherwise be 1.
  if (setup.stdout_path == "-") {
    ::close(1);
  } else {
    ::dup2(::open(out.c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0644), 1);
  }
  // Comes after the opens, so a relative scratch still resolves against the caller's directory.
  if (::chdir(folder.c_str()) != 0) ::_exit(97);
  std::vector<char*> argv = {const_cast<char*>(VARNOK_EXECUTABLE)};
  for (const std::string& arg : args) argv.push_back(const_cast<char*>(arg.c_str()));
  argv.push_back(nullptr);
  ::execv(VARNOK_EXECUTABLE, argv.data());
  ::_exit(96);
}

}  // namespace

pid_t StartHostile(const std::string& folder, const std::vector<std::string>& args,
                   const std::string& scratch, const HostileSetup& setup) {
  const pid_t pid = ::fork();
  if (pid == 0) ExecProgram(folder, args, scratch, setup);
  return pid;
}

HostileRun FinishHostile(pid_t pid, const std::string& scratch) {
  HostileRun run;
  int raw = 0;
  if (pid > 0 && ::waitpid(pid, &raw, 0) == pid) {
    // Exit code 1 gives status 1 and signal 0; death by SIGKILL gives status -1 and signal 9.
    run.status = WIFEXITED(raw) ? WEXITSTATUS(raw) : -1;
    run.signal = WIFSIGNALED(raw) ? WTERMSIG(raw) : 0;
  }
  run.out = ReadFileText(scratch + "/stdout.txt");
  run.err = ReadFileText(scratch + "/stderr.txt");
  return run;
}

HostileRun RunHostile(const std::string& folder, const std::vector<std::string>& args,
                      const std::string& scratch, const HostileSetup& setup) {
  return FinishHostile(StartHostile(folder, args, scratch, setup), scratch);
}
