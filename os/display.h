// Whether a window system named by the environment can be reached, asked before a toolkit is
// told to open it (which may end the program when it cannot). One implementation per system
// (display_posix.cpp, display_win32.cpp).
#pragma once

// True when the X server named by display (the value of DISPLAY: "[host]:number[.screen]" or a
// socket path) accepts a connection; false for null or empty.
bool X11DisplayReachable(const char* display);

// True when the Wayland compositor named by name (the value of WAYLAND_DISPLAY, a socket name in
// runtime_dir or an absolute path) accepts a connection; false for null or empty names.
bool WaylandDisplayReachable(const char* name, const char* runtime_dir);
