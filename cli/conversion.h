// The conversion of one codeplug file into its two workbooks, with its messages.
#pragma once

#include <string>

#include "cli/options.h"

struct OutputPaths {
  std::string contacts;
  std::string channels;
};

// Where the workbooks of input go: the named paths, or the proposed names in the output folder
// or beside the input.
OutputPaths PlanOutputs(const std::string& input, const CliOptions& options);

// Loads input, prints its summary line and, unless only the summary is asked for, writes both
// workbooks. Messages go to standard output and standard error; false when the input failed.
// With several inputs the summary line starts with the input's path.
bool ConvertInput(const std::string& input, const CliOptions& options, bool severalInputs);

// True (with a message naming both inputs) when two inputs would write the same workbook, which
// is refused for the whole run before anything is written.
bool RefuseCollidingOutputs(const CliOptions& options);
