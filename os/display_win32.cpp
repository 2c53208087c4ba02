#include "os/display.h"

// Windows has no display to name in the environment: its window system is always there, and
// neither X11 nor Wayland is asked for.
bool X11DisplayReachable(const char*) { return false; }

bool WaylandDisplayReachable(const char*, const char*) { return false; }
