// The window's entry point: what main calls with no arguments or with "--open [FILE]".
#pragma once

// Runs the application: the main window, and with "--open FILE" that file opened at start.
// Without a display it tells so on standard error and returns 2.
int RunApplication(int argc, char** argv);
