// The handful of constants, handles and small structures that dialog code is written against:
// dialog results, message-box types, file-dialog flags, system commands, menu flags, styles.
#pragma once

#include <cstdint>

using UINT = unsigned int;
using INT_PTR = std::intptr_t;
using LPARAM = std::intptr_t;

// Dialog end codes and the standard control IDs of OK and Cancel.
constexpr int IDOK = 1;
constexpr int IDCANCEL = 2;

// Message-box types.
constexpr UINT MB_OK = 0x0000;
constexpr UINT MB_ICONSTOP = 0x0010;
constexpr UINT MB_ICONQUESTION = 0x0020;
constexpr UINT MB_ICONEXCLAMATION = 0x0030;
constexpr UINT MB_ICONINFORMATION = 0x0040;
constexpr UINT MB_ICONMASK = 0x00F0;

// File-dialog flags.
constexpr UINT OFN_HIDEREADONLY = 0x0004;
constexpr UINT OFN_OVERWRITEPROMPT = 0x0002;
constexpr UINT OFN_PATHMUSTEXIST = 0x0800;
constexpr UINT OFN_FILEMUSTEXIST = 0x1000;

// Standard window commands of the system menu.
constexpr UINT SC_MOVE = 0xF010;
constexpr UINT SC_MINIMIZE = 0xF020;
constexpr UINT SC_CLOSE = 0xF060;
constexpr UINT SC_RESTORE = 0xF120;

// Menu item flags.
constexpr UINT MF_STRING = 0x0000;
constexpr UINT MF_SEPARATOR = 0x0800;

// The framework's standard Help command.
constexpr UINT ID_HELP = 0xE146;

// System metrics.
constexpr int SM_CXICON = 11;
constexpr int SM_CYICON = 12;

// Which of a window's two icons SetIcon sets.
constexpr bool ICON_BIG = true;
constexpr bool ICON_SMALL = false;

// A loaded icon; owned by the resource cache for the whole run.
struct IconResource;
using HICON = const IconResource*;

// A rectangle in pixels, right and bottom exclusive.
struct CRect {
  int left = 0;
  int top = 0;
  int right = 0;
  int bottom = 0;
  int Width() const { return right - left; }
  int Height() const { return bottom - top; }
};

// Size of a system metric, such as the icon width SM_CXICON.
int GetSystemMetrics(int index);
