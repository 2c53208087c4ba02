// Private to the layer: how the application names itself to Qt and to the desktop.
#pragma once

#include <string>

// Sets the application's name (message box captions, X11 window class) and the desktop entry it
// is installed with, which Wayland compositors take as the window's application ID.
void NameApplication(const std::string& appName);
