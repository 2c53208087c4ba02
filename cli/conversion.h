// The conversion of one codeplug file into its workbooks, with its messages.
#pragma once

#include <string>
#include <vector>

#include "cli/options.h"
#include "export/workbook_exports.h"

// One workbook of a codeplug's unit: what fills it and where it goes.
struct PlannedWorkbook {
  CodeplugWorkbook workbook;
  std::string path;
};

// The workbooks of input in the order they are written as one unit and reported: contacts,
// channels and, when asked for, lists; each at its named path, or under its proposed name in
// the output folder or beside the input.
std::vector<PlannedWorkbook> PlanWorkbooks(const std::string& input, const CliOptions& options);

// Loads input, prints its summary line and, unless only the summary is asked for, writes its
// workbooks; with --json prints its JSON line instead. Messages go to standard output and
// standard error; false when the input failed. With several inputs the summary line starts with
// the input's path.
bool ConvertInput(const std::string& input, const CliOptions& options, bool severalInputs);

// True (with a message naming both inputs) when two inputs would write the same workbook, which
// is refused for the whole run before anything is written.
bool RefuseCollidingOutputs(const CliOptions& options);
