// The conversion of one codeplug file into its workbooks, with its messages.
#pragma once

#include <string>

#include "cli/options.h"
#include "export/workbook_exports.h"

struct OutputPaths {
  std::string contacts;
  std::string channels;
};

// The workbooks of a codeplug, in the order they are written as one unit and reported: what
// fills each and where it goes. Another workbook is one more entry.
struct WorkbookOutput {
  CodeplugWorkbook workbook;
  std::string OutputPaths::*path;
};
inline constexpr WorkbookOutput kWorkbookOutputs[] = {
    {{FillContactsWorkbook, "Contacts"}, &OutputPaths::contacts},
    {{FillChannelsWorkbook, "Channels"}, &OutputPaths::channels},
};

// Where the workbooks of input go: the named paths, or the proposed names in the output folder
// or beside the input.
OutputPaths PlanOutputs(const std::string& input, const CliOptions& options);

// Loads input, prints its summary line and, unless only the summary is asked for, writes its
// workbooks. Messages go to standard output and standard error; false when the input failed.
// With several inputs the summary line starts with the input's path.
bool ConvertInput(const std::string& input, const CliOptions& options, bool severalInputs);

// True (with a message naming both inputs) when two inputs would write the same workbook, which
// is refused for the whole run before anything is written.
bool RefuseCollidingOutputs(const CliOptions& options);
