// Runs the real VarnokDataExporter executable and collects what it said.
#pragma once

#include <string>
#include <vector>

struct ProgramRun {
  int status = -1;  // exit status; -1 when it did not exit normally
  std::string out;
  std::string err;
};

// Runs the program with these arguments in folder (the working directory); its standard output
// and standard error go to files in scratch, which must be another existing folder.
ProgramRun RunProgram(const std::string& folder, const std::vector<std::string>& args,
                      const std::string& scratch);
