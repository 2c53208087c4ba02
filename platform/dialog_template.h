// Dialog templates held as data: the dialog's frame and font, and its controls in template order,
// with positions and sizes in dialog units.
#pragma once

#include <span>

#include "platform/afx_types.h"

// Window and control styles that the templates use.
constexpr UINT WS_POPUP = 0x80000000;
constexpr UINT WS_VISIBLE = 0x10000000;
constexpr UINT WS_CAPTION = 0x00C00000;
constexpr UINT WS_BORDER = 0x00800000;
constexpr UINT WS_SYSMENU = 0x00080000;
constexpr UINT WS_TABSTOP = 0x00010000;
constexpr UINT WS_MINIMIZEBOX = 0x00020000;
constexpr UINT DS_MODALFRAME = 0x00000080;
constexpr UINT WS_EX_APPWINDOW = 0x00040000;
constexpr UINT SS_NOPREFIX = 0x00000080;
constexpr UINT SS_SUNKEN = 0x00001000;
constexpr UINT ES_AUTOHSCROLL = 0x00000080;
constexpr UINT ES_READONLY = 0x00000800;

// ID of controls that are never addressed, such as static texts.
constexpr int IDC_STATIC = -1;

enum class ControlKind {
  kPushButton,
  kDefPushButton,
  kStaticText,
  kEdit,
  kStaticBitmap,  // picture: `image` names a bitmap resource
  kStaticIcon,    // picture: `image` names an icon resource
};

struct DialogControl {
  ControlKind kind;
  int id;
  const char* text;  // UTF-8; "&" marks a mnemonic, "\r" breaks the line
  int x, y, cx, cy;  // dialog units
  UINT style;
  int image = 0;
};

struct DialogTemplate {
  int id;
  const char* caption;  // UTF-8
  int cx, cy;           // dialog units
  UINT style;
  UINT exStyle;
  const char* fontName;
  int pointSize;
  std::span<const DialogControl> controls;
};
