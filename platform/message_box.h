// The application's message box: caption = the application's name, an OK button, the icon named
// by the type (exclamation mark when an OK-only box names none); "\r" in the text breaks the line.
#pragma once

#include "platform/afx_types.h"

// Shows `text` (UTF-8) modally over the active window; returns IDOK.
int AfxMessageBox(const char* text, UINT type = MB_OK);
