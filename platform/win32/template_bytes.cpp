#include "platform/win32/template_bytes.h"

#include <string_view>

#include "base/utf8.h"

namespace {

constexpr UINT kChild = 0x40000000;         // WS_CHILD
constexpr UINT kGroup = 0x00020000;         // WS_GROUP
constexpr UINT kDefPushButton = 0x0001;     // BS_DEFPUSHBUTTON
constexpr UINT kStaticIcon = 0x0003;        // SS_ICON
constexpr UINT kStaticBitmap = 0x000E;      // SS_BITMAP
constexpr std::uint16_t kOrdinal = 0xFFFF;  // an ordinal instead of a string follows

class Writer {
 public:
  void Word(std::uint16_t value) {
    bytes_.push_back(static_cast<std::uint8_t>(value & 0xFF));
    bytes_.push_back(static_cast<std::uint8_t>(value >> 8));
  }
  void Dword(std::uint32_t value) {
    Word(static_cast<std::uint16_t>(value & 0xFFFF));
    Word(static_cast<std::uint16_t>(value >> 16));
  }
  void Short(int value) { Word(static_cast<std::uint16_t>(static_cast<std::int16_t>(value))); }
  // A zero-terminated UTF-16 string from the template's UTF-8 text.
  void Text(std::string_view text) {
    for (char16_t unit : Utf8ToUtf16Text(text)) Word(unit);
    Word(0);
  }
  void AlignToDword() {
    while (bytes_.size() % 4 != 0) bytes_.push_back(0);
  }
  std::vector<std::uint8_t> Take() { return std::move(bytes_); }

 private:
  std::vector<std::uint8_t> bytes_;
};

bool IsPicture(ControlKind kind) {
  return kind == ControlKind::kStaticBitmap || kind == ControlKind::kStaticIcon;
}

void WriteControl(Writer& out, const DialogControl& control) {
  // Strings can end at any even offset, while a control must start at a multiple of 4. With the
  // caption "A" and the default font the header takes 54 bytes, so two zero bytes follow and the
  // first control starts at 56.
  out.AlignToDword();
  out.Dword(ControlStyle(control));
  out.Dword(0);  // extended style
  out.Short(control.x);
  out.Short(control.y);
  out.Short(control.cx);
  out.Short(control.cy);
  out.Word(static_cast<std::uint16_t>(control.id));  // IDC_STATIC (-1) is 0xFFFF
  out.Word(kOrdinal);
  out.Word(ControlClassAtom(control.kind));
  if (IsPicture(control.kind)) {
    out.Word(kOrdinal);  // the dialog manager loads the picture from the program's resources
    out.Word(static_cast<std::uint16_t>(control.image));
  } else {
    out.Text(control.text ? control.text : "");
  }
  out.Word(0);  // no creation data
}

}  // namespace

UINT ControlStyle(const DialogControl& control) {
  // Bits are only ever added, so a control's own style cannot make it hidden or top-level.
  UINT style = kChild | WS_VISIBLE | control.style;
  switch (control.kind) {
    case ControlKind::kDefPushButton:
      return style | kDefPushButton;
    case ControlKind::kPushButton:
    case ControlKind::kEdit:
      return style;
    case ControlKind::kStaticText:
      return style | kGroup;
    case ControlKind::kStaticBitmap:
      return style | kStaticBitmap;
    case ControlKind::kStaticIcon:
      return style | kStaticIcon;
  }
  return style;
}

std::uint16_t ControlClassAtom(ControlKind kind) {
  switch (kind) {
    case ControlKind::kPushButton:
    case ControlKind::kDefPushButton:
      return 0x0080;
    case ControlKind::kEdit:
      return 0x0081;
    default:
      return 0x0082;
  }
}

std::vector<std::uint8_t> BuildTemplateBytes(const DialogTemplate& dialogTemplate) {
  Writer out;
  // The point size and font name are written unconditionally below, and the dialog manager looks
  // for them only when DS_SETFONT is set, so the bit is forced here.
  out.Dword(dialogTemplate.style | kDialogSetFont | kDialogCenter);
  out.Dword(dialogTemplate.exStyle);
  out.Word(static_cast<std::uint16_t>(dialogTemplate.controls.size()));
  out.Short(0);
  out.Short(0);
  out.Short(dialogTemplate.cx);
  out.Short(dialogTemplate.cy);
  out.Word(0);  // no menu
  out.Word(0);  // the standard dialog class
  out.Text(dialogTemplate.caption ? dialogTemplate.caption : "");
  out.Word(static_cast<std::uint16_t>(dialogTemplate.pointSize));
  out.Text(dialogTemplate.fontName ? dialogTemplate.fontName : "MS Shell Dlg");
  for (const DialogControl& control : dialogTemplate.controls) WriteControl(out, control);
  return out.Take();
}
