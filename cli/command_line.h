// The command-line converter: codeplug files in, contacts and channels workbooks out.
#pragma once

// Converts the files named on the command line; returns the exit status (0 all converted,
// 1 any failed, 2 usage error). Without arguments it prints the usage and returns 2.
int RunCommandLine(int argc, char** argv);
