// The command-line converter: codeplug files in, contacts and channels workbooks out.
#pragma once

#include <string>

// True when the arguments ask for the window: none at all, or --open with at most one file and
// nothing else that would not combine with it. file receives that file, or the empty text.
bool WantsWindow(int argc, char** argv, std::string* file);

// Converts the files named on the command line; returns the exit status (0 all converted,
// 1 any failed, 2 usage error). Without arguments it prints the usage and returns 2; a request
// for the window (a build without one) is a usage error too.
int RunCommandLine(int argc, char** argv);
