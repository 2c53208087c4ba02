// A dialog template as the bytes of the system's in-memory DLGTEMPLATE, for
// DialogBoxIndirectParamW: header, font, then each control DWORD-aligned with its class atom,
// text (or resource ordinal for pictures), ID, style and dialog-unit rectangle.
#pragma once

#include <cstdint>
#include <vector>

#include "platform/dialog_template.h"

// Styles the system's dialog manager adds meaning to.
constexpr UINT kDialogSetFont = 0x0040;  // DS_SETFONT: the template names its font
constexpr UINT kDialogCenter = 0x0800;   // DS_CENTER: centred on the owner or the screen

std::vector<std::uint8_t> BuildTemplateBytes(const DialogTemplate& dialogTemplate);

// The window style of one control as the template carries it.
UINT ControlStyle(const DialogControl& control);
// The predefined class atom of a control: 0x80 button, 0x81 edit, 0x82 static.
std::uint16_t ControlClassAtom(ControlKind kind);
