// Private to the layer: the system window behind a CWnd while it is on screen.
#pragma once

#include <memory>

#include "platform/afx_types.h"
#include "platform/system_menu.h"
#include "platform/win32/native.h"
#include "platform/wnd.h"

struct WndImpl {
  win32::Handle window = nullptr;  // HWND; for a file dialog, its hook dialog
  std::unique_ptr<CMenu> systemMenu;
  HICON bigIcon = nullptr;
  HICON smallIcon = nullptr;
};

// The window handle of a window, or null when it is not on screen (or there is no window).
inline win32::Handle HandleOf(const CWnd* wnd) { return wnd ? wnd->Impl().window : nullptr; }
