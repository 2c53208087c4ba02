// Text for the user on standard output or standard error. One implementation per system
// (console_text_posix.cpp, console_text_win32.cpp); the text is UTF-8.
#pragma once

#include <cstdio>
#include <string>
#include <vector>

// Writes text to stream (stdout or stderr). In a Windows console the text goes through the
// console's UTF-16 interface so that every character shows; elsewhere the UTF-8 bytes are
// written as they are. False when the text could not be written.
bool WriteText(std::FILE* stream, const std::string& text);

// The program's arguments in UTF-8, argv[0] first. On Windows they are read from the wide
// command line, so that no character outside the ANSI code page is lost.
std::vector<std::string> ProgramArguments(int argc, char** argv);
