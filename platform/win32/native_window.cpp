// Texts, icons, menus, painting, message boxes and system facts through the wide Win32 API.
#include <windows.h>
//
#include <commctrl.h>

#include "platform/win32/native.h"

namespace {

HWND Hwnd(win32::Handle window) { return static_cast<HWND>(window); }

// wchar_t is 16 bits on Windows, so units copy one to one and surrogate pairs stay intact.
std::wstring Wide(const std::u16string& text) { return std::wstring(text.begin(), text.end()); }

std::u16string FromWide(const wchar_t* text, std::size_t length) {
  return std::u16string(text, text + length);
}

}  // namespace

namespace win32 {

bool SetItemText(Handle window, int id, const std::u16string& text) {
  return SetDlgItemTextW(Hwnd(window), id, Wide(text).c_str()) != FALSE;
}

// False means there is no such control; a control with empty text gives true and an empty string.
bool GetItemText(Handle window, int id, std::u16string& text) {
  text.clear();
  HWND control = GetDlgItem(Hwnd(window), id);
  if (control == nullptr) return false;
  int length = GetWindowTextLengthW(control);
  // One extra place for the terminator: a length of 5 needs a buffer of 6.
  std::vector<wchar_t> buffer(static_cast<std::size_t>(length) + 1, L'\0');
  int copied = GetWindowTextW(control, buffer.data(), length + 1);
  // Uses the count actually copied, because the length reported beforehand may be larger than the
  // text.
  text = FromWide(buffer.data(), static_cast<std::size_t>(copied));
  return true;
}

// WM_SETICON does not take ownership, so the icon must stay valid while the window uses it.
void SetWindowIcon(Handle window, Handle icon, bool big) {
  SendMessageW(Hwnd(window), WM_SETICON, big ? ICON_BIG : ICON_SMALL,
               reinterpret_cast<LPARAM>(icon));
}

bool IsMinimised(Handle window) { return IsIconic(Hwnd(window)) != FALSE; }

void GetClientSize(Handle window, int& width, int& height) {
  // Starts at zero, so a failed call yields a size of 0 by 0.
  RECT rect{};
  GetClientRect(Hwnd(window), &rect);
  width = rect.right - rect.left;
  height = rect.bottom - rect.top;
}

// The null rectangle means the whole client area, and TRUE has the background erased before
// painting.
void InvalidateWindow(Handle window) { InvalidateRect(Hwnd(window), nullptr, TRUE); }

// Sees only windows of the calling thread; null when none of them is active.
Handle ActiveWindow() { return GetActiveWindow(); }

// With revert true the system restores the standard menu and returns null; with false it returns
// the window's own copy, which can be changed.
Handle SystemMenu(Handle window, bool revert) { return GetSystemMenu(Hwnd(window), revert); }

bool AppendMenuItem(Handle menu, unsigned flags, unsigned id, const std::u16string& text) {
  std::wstring wide = Wide(text);
  // A separator has no text, so any text given is ignored.
  const wchar_t* item = (flags & MF_SEPARATOR) ? nullptr : wide.c_str();
  return AppendMenuW(static_cast<HMENU>(menu), flags, id, item) != FALSE;
}

int MenuItemCount(Handle menu) { return GetMenuItemCount(static_cast<HMENU>(menu)); }

unsigned MenuItemId(Handle menu, int pos) { return GetMenuItemID(static_cast<HMENU>(menu), pos); }

std::u16string MenuItemText(Handle menu, int pos) {
  // Holds 255 characters and the terminator; longer item texts are cut.
  wchar_t buffer[256] = {};
  int length =
      GetMenuStringW(static_cast<HMENU>(menu), static_cast<UINT>(pos), buffer, 256, MF_BYPOSITION);
  return FromWide(buffer, length > 0 ? static_cast<std::size_t>(length) : 0);
}

bool BeginPainting(Handle window, PaintState& state) {
  state.window = window;
  // The bytes must stay alive and unchanged until EndPainting, because EndPaint needs the same
  // PAINTSTRUCT that BeginPaint filled.
  state.paintStruct.assign(sizeof(PAINTSTRUCT), 0);
  auto* paint = reinterpret_cast<PAINTSTRUCT*>(state.paintStruct.data());
  state.dc = BeginPaint(Hwnd(window), paint);
  return state.dc != nullptr;
}

void EndPainting(PaintState& state) {
  // Clearing the window below makes a second call do nothing, as does a state that was never
  // begun.
  if (state.window == nullptr) return;
  EndPaint(Hwnd(state.window), reinterpret_cast<PAINTSTRUCT*>(state.paintStruct.data()));
  state.window = nullptr;
  state.dc = nullptr;
}

void EraseIconBackground(const PaintState& state) {
  if (state.dc == nullptr) return;
  // Asks the window to fill the area behind its icon, as is done when a minimised window paints
  // itself.
  SendMessageW(Hwnd(state.window), WM_ICONERASEBKGND, reinterpret_cast<WPARAM>(state.dc), 0);
}

void DrawIconAt(const PaintState& state, int x, int y, Handle icon) {
  if (state.dc == nullptr || icon == nullptr) return;
  DrawIcon(static_cast<HDC>(state.dc), x, y, static_cast<HICON>(icon));
}

Handle LoadResourceIcon(int id, bool small) {
  int cx = GetSystemMetrics(small ? SM_CXSMICON : SM_CXICON);
  int cy = GetSystemMetrics(small ? SM_CYSMICON : SM_CYICON);
  // LR_SHARED leaves the icon to the system: it must not be destroyed by the caller, and loading
  // it again gives the same handle.
  return LoadImageW(GetModuleHandleW(nullptr), MAKEINTRESOURCEW(id), IMAGE_ICON, cx, cy,
                    LR_DEFAULTCOLOR | LR_SHARED);
}

int SystemMetric(int index) { return GetSystemMetrics(index); }

int ShowMessageBox(Handle owner, const std::u16string& text, const std::u16string& caption,
                   unsigned type) {
  // The temporary wide strings live until MessageBoxW returns, which is after the user has
  // answered.
  return MessageBoxW(Hwnd(owner), Wide(text).c_str(), Wide(caption).c_str(), type);
}

std::u16string ModulePath() {
  std::vector<wchar_t> buffer(MAX_PATH);
  for (;;) {
    DWORD length = GetModuleFileNameW(nullptr, buffer.data(), static_cast<DWORD>(buffer.size()));
    // A length equal to the buffer size means the path was cut, so only a smaller one is accepted.
    // A failed call gives 0 and so an empty path.
    if (length < buffer.size()) return FromWide(buffer.data(), length);
    // The buffer doubles from 260 through 520 and 1040 up to 33280, where the search gives up with
    // an empty path.
    if (buffer.size() >= 32768) return {};
    buffer.resize(buffer.size() * 2);
  }
}

void InitCommonControls() {
  INITCOMMONCONTROLSEX controls{sizeof controls, ICC_STANDARD_CLASSES};
  InitCommonControlsEx(&controls);
}

}  // namespace win32
