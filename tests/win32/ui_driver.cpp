/*
 * Lets a test script operate real windows from a second thread while the calling thread runs their
 * modal loops. RunScripted comes first: it records the GUI thread's id, which the dialog search
 * and the focus query depend on, and then runs the script beside the body. Clicks, posted keys and
 * system commands return before they are handled, so a script follows them with one of the polling
 * waits. Texts, icons and folders are read directly from the live windows, which must therefore
 * still be open.
 */
#include "tests/win32/ui_driver.h"

#include <windows.h>
//
#include <commdlg.h>

#include <atomic>
#include <chrono>
#include <cstdint>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <thread>

namespace ui {
namespace {

// Set by RunScripted before the driver thread starts, so the driver can read it without a lock.
DWORD g_guiThread = 0;

HWND Hwnd(Window window) { return static_cast<HWND>(window); }

void Sleep10() { std::this_thread::sleep_for(std::chrono::milliseconds(10)); }

// Carries the wanted title into the enumeration callback and the match back out. The title is
// borrowed, which is enough because EnumThreadWindows finishes before WaitForDialog moves on.
struct Search {
  const std::wstring* title;
  HWND found;
};

// TRUE continues the enumeration and FALSE stops it at the first match. #32770 is the system's
// dialog class, which message boxes and file dialogs use too; hidden windows are passed over so
// that one already dismissed is not found again.
BOOL CALLBACK MatchTitle(HWND window, LPARAM data) {
  auto* search = reinterpret_cast<Search*>(data);
  if (!IsWindowVisible(window)) return TRUE;
  wchar_t className[64] = {};
  GetClassNameW(window, className, 64);
  if (std::wstring(className) != L"#32770") return TRUE;
  if (Title(window) != *search->title) return TRUE;
  search->found = window;
  return FALSE;
}

// Posts both messages because some dialogs end on the Cancel command and others on a close.
// Posting keeps a hung window from blocking the driver.
BOOL CALLBACK CancelWindow(HWND window, LPARAM /*data*/) {
  if (IsWindowVisible(window)) {
    PostMessageW(window, WM_COMMAND, IDCANCEL, 0);
    PostMessageW(window, WM_CLOSE, 0, 0);
  }
  return TRUE;
}

}  // namespace

// The body stays on the calling thread, since a window's messages are handled by the thread that
// created it. The driver alone touches `findings` until the join, so the body must not.
void RunScripted(const std::function<void()>& body, const std::function<void(Findings&)>& script,
                 Findings& findings) {
  g_guiThread = GetCurrentThreadId();
  std::atomic<bool> bodyDone{false};
  std::thread driver([&] {
    script(findings);
    // Whatever the script left open is cancelled; a body that still does not return is stuck.
    for (int tries = 0; !bodyDone && tries < 1000; ++tries) {
      // Each try takes about 10 ms, so open windows are cancelled after roughly 3, 6 and 9
      // seconds, and the wait ends after about 10. Try 0 is left out, which gives the body time to
      // return by itself.
      if (tries > 0 && tries % 300 == 0) {
        findings.failures.push_back("windows left open after the script; cancelling them");
        EnumThreadWindows(g_guiThread, CancelWindow, 0);
      }
      Sleep10();
    }
    if (!bodyDone) {
      findings.failures.push_back("the dialogs did not close; giving up");
      // The body's thread cannot be made to return from here and the join would wait forever, so
      // the whole process ends with code 3.
      ExitProcess(3);
    }
  });
  body();
  bodyDone = true;
  driver.join();
}

// Polls until a visible dialog with exactly this title appears and returns null on timeout. With a
// timeout of zero it does not look at all.
Window WaitForDialog(const std::wstring& title, int timeoutMs) {
  auto deadline = std::chrono::steady_clock::now() + std::chrono::milliseconds(timeoutMs);
  while (std::chrono::steady_clock::now() < deadline) {
    Search search{&title, nullptr};
    EnumThreadWindows(g_guiThread, MatchTitle, reinterpret_cast<LPARAM>(&search));
    if (search.found != nullptr) {
      // Let the dialog finish its start-up (WM_INITDIALOG, the first messages) before acting.
      std::this_thread::sleep_for(std::chrono::milliseconds(100));
      return search.found;
    }
    Sleep10();
  }
  return nullptr;
}

// Hidden counts as gone, as does a null or destroyed handle. On a window that stays open the call
// is a plain pause of timeoutMs, which is how the screenshot tool gives it time to paint.
bool WaitGone(Window window, int timeoutMs) {
  auto deadline = std::chrono::steady_clock::now() + std::chrono::milliseconds(timeoutMs);
  while (std::chrono::steady_clock::now() < deadline) {
    if (!IsWindow(Hwnd(window)) || !IsWindowVisible(Hwnd(window))) return true;
    Sleep10();
  }
  return false;
}

std::wstring Title(Window window) {
  wchar_t text[512] = {};
  GetWindowTextW(Hwnd(window), text, 512);
  return text;
}

// The marker text for a missing control keeps it distinct from a control that is empty.
std::wstring ItemText(Window dialog, int id) {
  HWND control = GetDlgItem(Hwnd(dialog), id);
  if (control == nullptr) return L"<no control>";
  int length = GetWindowTextLengthW(control);
  std::wstring text(static_cast<std::size_t>(length) + 1, L'\0');
  GetWindowTextW(control, text.data(), length + 1);
  // The reported length may be larger than the real text, so the string is cut at its first zero.
  text.resize(wcslen(text.c_str()));
  return text;
}

std::vector<std::wstring> ControlTexts(Window dialog) {
  std::vector<std::wstring> texts;
  for (HWND control = GetWindow(Hwnd(dialog), GW_CHILD); control != nullptr;
       control = GetWindow(control, GW_HWNDNEXT)) {
    wchar_t className[64] = {};
    GetClassNameW(control, className, 64);
    // These style bits mean a picture type for static controls alone; other classes use the same
    // bits differently, hence the class check beside it.
    const LONG_PTR type = GetWindowLongPtrW(control, GWL_STYLE) & SS_TYPEMASK;
    if (std::wstring(className) == L"Static" && (type == SS_ICON || type == SS_BITMAP)) continue;
    texts.push_back(Title(control));
  }
  return texts;
}

void SetItemText(Window dialog, int id, const std::wstring& text) {
  SetDlgItemTextW(Hwnd(dialog), id, text.c_str());
}

bool HasItem(Window dialog, int id) { return GetDlgItem(Hwnd(dialog), id) != nullptr; }

// File dialogs have the name field as a combo box or as an edit control depending on their style,
// so the combo is tried first and the edit is the fallback.
std::wstring FileNameField(Window dialog) {
  return HasItem(dialog, kFileNameCombo) ? ItemText(dialog, kFileNameCombo)
                                         : ItemText(dialog, kFileNameEdit);
}

void ChooseFileName(Window dialog, const std::wstring& name) {
  SetItemText(dialog, HasItem(dialog, kFileNameCombo) ? kFileNameCombo : kFileNameEdit, name);
  Click(dialog, IDOK);
}

// Posted, because a sent click would not return until a modal dialog opened by the button had
// closed. A missing button is passed over silently, and the script's next wait shows it.
void Click(Window dialog, int id) {
  HWND button = GetDlgItem(Hwnd(dialog), id);
  if (button != nullptr) PostMessageW(button, BM_CLICK, 0, 0);
}

// The last arguments are the key flags: a repeat count of 1, and for the release also the top two
// bits, "was down" and "going up". Posted keys do not change the keyboard state, so combinations
// with Shift need TypeKey.
void PressKey(Window dialog, int virtualKey) {
  PostMessageW(Hwnd(dialog), WM_KEYDOWN, static_cast<WPARAM>(virtualKey), 1);
  PostMessageW(Hwnd(dialog), WM_KEYUP, static_cast<WPARAM>(virtualKey), 0xC0000001);
}

void TypeKey(Window window, int virtualKey, bool shift) {
  SetForegroundWindow(Hwnd(window));
  // The keys go to the foreground window: on a busy machine Wine takes a while to make it so.
  for (int i = 0; i < 200 && GetForegroundWindow() != Hwnd(window); ++i) Sleep10();
  std::this_thread::sleep_for(std::chrono::milliseconds(50));
  std::vector<INPUT> inputs;
  auto key = [&inputs](int vk, bool up) {
    INPUT input{};
    input.type = INPUT_KEYBOARD;
    input.ki.wVk = static_cast<WORD>(vk);
    input.ki.dwFlags = up ? KEYEVENTF_KEYUP : 0;
    inputs.push_back(input);
  };
  if (shift) key(VK_SHIFT, false);
  key(virtualKey, false);
  key(virtualKey, true);
  if (shift) key(VK_SHIFT, true);
  // One call inserts the whole sequence, so no other input can fall between Shift going down and
  // coming up again.
  SendInput(static_cast<UINT>(inputs.size()), inputs.data(), sizeof(INPUT));
}

// #32768 is the system's class for popup menus. With `open` false it waits for the absence of a
// visible menu and returns at once if there is none.
bool WaitForPopupMenu(int timeoutMs, bool open) {
  auto deadline = std::chrono::steady_clock::now() + std::chrono::milliseconds(timeoutMs);
  while (std::chrono::steady_clock::now() < deadline) {
    HWND menu = FindWindowW(L"#32768", nullptr);
    if ((menu != nullptr && IsWindowVisible(menu)) == open) return true;
    Sleep10();
  }
  return false;
}

void CancelMenu(Window owner) { PostMessageW(Hwnd(owner), WM_CANCELMODE, 0, 0); }

std::wstring FileDialogFolder(Window dialog) {
  wchar_t folder[32768] = {};
  SendMessageW(Hwnd(dialog), CDM_GETFOLDERPATH, 32768, reinterpret_cast<LPARAM>(folder));
  return folder;
}

void SysCommand(Window window, unsigned id) { PostMessageW(Hwnd(window), WM_SYSCOMMAND, id, 0); }

void Activate(Window window) { SetForegroundWindow(Hwnd(window)); }

// The FALSE asks for the window's current menu; TRUE would reset it and drop added entries such as
// About. Separators come out as id 0 with an empty text.
std::vector<std::pair<unsigned, std::wstring>> SystemMenuItems(Window window) {
  std::vector<std::pair<unsigned, std::wstring>> items;
  HMENU menu = GetSystemMenu(Hwnd(window), FALSE);
  int count = menu ? GetMenuItemCount(menu) : 0;
  for (int pos = 0; pos < count; ++pos) {
    wchar_t text[256] = {};
    GetMenuStringW(menu, static_cast<UINT>(pos), text, 256, MF_BYPOSITION);
    items.emplace_back(GetMenuItemID(menu, pos), text);
  }
  return items;
}

Window Owner(Window window) { return GetWindow(Hwnd(window), GW_OWNER); }

bool IsMinimised(Window window) { return IsIconic(Hwnd(window)) != FALSE; }

bool IsVisible(Window window) { return IsWindowVisible(Hwnd(window)) != FALSE; }

// GetFocus would report the focus of the calling thread, which is the driver, so the GUI thread is
// asked by id. The result is 0 when nothing has the focus.
int FocusedId() {
  GUITHREADINFO info{};
  info.cbSize = sizeof info;
  if (!GetGUIThreadInfo(g_guiThread, &info) || info.hwndFocus == nullptr) return 0;
  return GetDlgCtrlID(info.hwndFocus);
}

void* QueryDragIcon(Window window) {
  return reinterpret_cast<void*>(SendMessageW(Hwnd(window), WM_QUERYDRAGICON, 0, 0));
}

BoxIcon MessageBoxIcon(Window box) {
  // The box's icon is a static control showing one of the shared system icons.
  HICON icon = nullptr;
  for (HWND child = GetWindow(Hwnd(box), GW_CHILD); child != nullptr && icon == nullptr;
       child = GetWindow(child, GW_HWNDNEXT)) {
    if (IsWindowVisible(child))
      icon = reinterpret_cast<HICON>(SendMessageW(child, STM_GETICON, 0, 0));
  }
  if (icon == nullptr) return BoxIcon::kNone;
  struct Known {
    const wchar_t* id;
    BoxIcon kind;
  };
  const Known known[] = {{IDI_HAND, BoxIcon::kStop},
                         {IDI_QUESTION, BoxIcon::kQuestion},
                         {IDI_EXCLAMATION, BoxIcon::kExclamation},
                         {IDI_ASTERISK, BoxIcon::kInformation}};
  for (const Known& k : known) {
    // LoadIconW returns the same shared handle for a system icon each time, so comparing handles
    // is enough to recognise it.
    if (icon == LoadIconW(nullptr, k.id)) return k.kind;
  }
  std::fprintf(stderr, "message box icon %p is no system icon\n", static_cast<void*>(icon));
  return BoxIcon::kOther;
}

std::pair<int, int> ShownBitmapSize(Window dialog) {
  for (HWND child = GetWindow(Hwnd(dialog), GW_CHILD); child != nullptr;
       child = GetWindow(child, GW_HWNDNEXT)) {
    auto bitmap = reinterpret_cast<HBITMAP>(SendMessageW(child, STM_GETIMAGE, IMAGE_BITMAP, 0));
    BITMAP info{};
    if (bitmap != nullptr && GetObjectW(bitmap, sizeof info, &info) != 0) {
      return {info.bmWidth, info.bmHeight};
    }
  }
  return {0, 0};
}

// Copies the pixels from the screen, so whatever covers the window is in the picture too; bring
// the window to the front and let it paint first.
bool SaveWindowPicture(Window window, const std::wstring& path) {
  RECT rect{};
  GetWindowRect(Hwnd(window), &rect);
  int width = rect.right - rect.left;
  int height = rect.bottom - rect.top;
  if (width <= 0 || height <= 0) return false;
  HDC screen = GetDC(nullptr);
  HDC memory = CreateCompatibleDC(screen);
  HBITMAP bitmap = CreateCompatibleBitmap(screen, width, height);
  HGDIOBJ old = SelectObject(memory, bitmap);
  BitBlt(memory, 0, 0, width, height, screen, rect.left, rect.top, SRCCOPY);
  // GetDIBits needs the bitmap not to be selected into a device context.
  SelectObject(memory, old);
  BITMAPINFOHEADER header{};
  header.biSize = sizeof header;
  header.biWidth = width;
  header.biHeight = height;
  header.biPlanes = 1;
  header.biBitCount = 24;
  header.biCompression = BI_RGB;
  // Rows are padded to a multiple of four bytes: a width of 101 needs 303 bytes and gets 304,
  // while 100 needs 300 and stays at 300.
  DWORD stride = (static_cast<DWORD>(width) * 3 + 3) & ~3u;
  std::vector<char> pixels(stride * static_cast<DWORD>(height));
  GetDIBits(memory, bitmap, 0, static_cast<UINT>(height), pixels.data(),
            reinterpret_cast<BITMAPINFO*>(&header), DIB_RGB_COLORS);
  DeleteObject(bitmap);
  DeleteDC(memory);
  ReleaseDC(nullptr, screen);
  // The file and info headers, field by field, little-endian.
  std::vector<char> head;
  auto put = [&head](std::uint32_t value, int bytes) {
    for (int i = 0; i < bytes; ++i) head.push_back(static_cast<char>((value >> (8 * i)) & 0xFF));
  };
  // The low byte goes first, so 0x4D42 is written as 42 4D, the letters BM that open a bitmap
  // file.
  put(0x4D42, 2);
  put(14 + 40 + static_cast<std::uint32_t>(pixels.size()), 4);
  put(0, 4);
  put(14 + 40, 4);
  put(40, 4);
  put(static_cast<std::uint32_t>(width), 4);
  put(static_cast<std::uint32_t>(height), 4);
  put(1, 2);
  put(24, 2);
  // The remaining six fields of the 40-byte info header, from the compression to the important
  // colours, may be zero for uncompressed 24-bit pixels.
  for (int i = 0; i < 6; ++i) put(0, 4);
  std::ofstream out(std::filesystem::path(path), std::ios::binary);
  out.write(head.data(), static_cast<std::streamsize>(head.size()));
  out.write(pixels.data(), static_cast<std::streamsize>(pixels.size()));
  // A file that could not be opened and a failed write both leave the stream in a failed state, so
  // this one test covers them.
  return static_cast<bool>(out);
}

}  // namespace ui
