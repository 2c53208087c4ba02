// Starting another program of this installation: the windowed program beside the console one on
// Windows. Windows only: program_start_win32.cpp.
#pragma once

#include <string>
#include <vector>

struct ProgramStart {
  bool started = false;
  std::string path;     // the program file that was tried
  std::string problem;  // why it could not be started, in the system's words
};

// Starts the program file_name from the folder of the running executable (never found through
// PATH or the current folder) with arguments (UTF-8, each quoted so that the program reads it
// back unchanged) and returns without waiting for it.
ProgramStart StartProgramBeside(const std::string& file_name,
                                const std::vector<std::string>& arguments);

// The absolute form of path, resolved against the current folder; path itself when it cannot be
// resolved.
std::string AbsolutePath(const std::string& path);
