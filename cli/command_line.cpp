#include "cli/command_line.h"

#include <cerrno>
#include <cstdio>
#include <cstring>
#include <new>
#include <string>

#include "cli/conversion.h"
#include "cli/options.h"
#include "export/version.h"
#include "os/allocator.h"
#include "os/console_text.h"

bool WantsWindow(int argc, char** argv, std::string* file) {
  file->clear();
  if (argc < 2) return true;
  CliOptions options;
  std::string error;
  if (ParseArguments(argc, argv, &options, &error) != CliRequest::Window) return false;
  if (!options.inputs.empty()) *file = options.inputs.front();
  return true;
}

namespace {

// The exit status once standard output is flushed: a write error there (a full disk, a closed
// stream) is reported on standard error and makes the run fail.
int Finished(int status) {
  if (std::fflush(stdout) == 0 && !std::ferror(stdout)) return status;
  const int code = errno;
  std::fprintf(stderr, "%s: cannot write to standard output: %s\n", kProgramName,
               code != 0 ? std::strerror(code) : "write error");
  return 1;
}

// Converts every input; 0 when all were converted, 1 otherwise.
int ConvertAll(const CliOptions& options) {
  if (!options.summaryOnly && RefuseCollidingOutputs(options)) return 1;
  const bool several = options.inputs.size() > 1;
  bool allConverted = true;
  for (const std::string& input : options.inputs) {
    if (!ConvertInput(input, options, several)) allConverted = false;
    std::fflush(stdout);
  }
  return allConverted ? 0 : 1;
}

}  // namespace

int RunCommandLine(int argc, char** argv) {
  if (argc < 2) {
    std::fputs(UsageText(), stderr);
    return 2;
  }
  CliOptions options;
  std::string error;
  switch (ParseArguments(argc, argv, &options, &error)) {
    case CliRequest::Help:
      std::fputs(UsageText(), stdout);
      return Finished(0);
    case CliRequest::Version:
      // The version line, the texts of the program's version information, then copyright and
      // licence.
      std::printf("%s %s\n%s, %s (file version %s, product version %s)\n%s\n%s\n", kProgramName,
                  kVersionText, kProductName, kFileDescription, kFileVersion, kProductVersion,
                  kCopyrightLine, kLicenceLines);
      return Finished(0);
    case CliRequest::UsageError:
      WriteText(stderr, std::string(kProgramName) + ": " + error + "\nTry '" + kProgramName +
                            " --help' for more information.\n");
      return 2;
    case CliRequest::Window:
      std::fprintf(stderr, "%s: this build has no window; --open is not available\n", kProgramName);
      return 2;
    case CliRequest::Convert:
      break;
  }
  PrepareHeapForConversion();
  // Staged files are removed by their owners as the failure unwinds.
  try {
    return Finished(ConvertAll(options));
  } catch (const std::bad_alloc&) {
    std::fprintf(stderr, "%s: out of memory; nothing more was written\n", kProgramName);
    return 1;
  }
}
