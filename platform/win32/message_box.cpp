#include "platform/message_box.h"

#include "base/utf8.h"
#include "platform/win32/native.h"
#include "platform/win32/wnd_impl.h"
#include "platform/win_app.h"

namespace {

// The bits of type that select the button set; MB_OK is zero there.
constexpr UINT kButtonMask = 0x000F;

}  // namespace

int AfxMessageBox(const char* text, UINT type) {
  // An OK-only box that names no icon gets the exclamation mark.
  if ((type & MB_ICONMASK) == 0 && (type & kButtonMask) == MB_OK) type |= MB_ICONEXCLAMATION;
  win32::Handle owner = win32::ActiveWindow();
  if (owner == nullptr) owner = HandleOf(AfxGetMainWnd());
  return win32::ShowMessageBox(owner, Utf8ToUtf16Text(text ? text : ""),
                               Utf8ToUtf16Text(AfxGetAppName()), type);
}
