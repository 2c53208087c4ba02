// Drives the program's own windows from a second thread, as a user would: finds dialogs by
// title, reads control texts, clicks buttons, presses keys and picks system-menu commands.
// Everything is posted, so the GUI thread's modal loops stay in charge; every wait has a limit.
#pragma once

#include <functional>
#include <string>
#include <utility>
#include <vector>

namespace ui {

using Window = void*;

constexpr int kEnter = 0x0D;
constexpr int kEscape = 0x1B;
constexpr int kF1 = 0x70;
constexpr int kF10 = 0x79;
constexpr int kMenuKey = 0x5D;
// Control IDs of the common file dialog and of message boxes.
constexpr int kFileNameCombo = 0x047C;
constexpr int kFileNameEdit = 0x0480;
constexpr int kBoxText = 0xFFFF;

enum class BoxIcon { kNone, kStop, kQuestion, kExclamation, kInformation, kOther };

// What the script found wrong; read by the test once the script has ended.
struct Findings {
  std::vector<std::string> failures;
  void Check(bool ok, const std::string& what) {
    if (!ok) failures.push_back(what);
  }
};

// Runs `body` on this (the GUI) thread and `script` on a second thread at the same time. When
// the script ends (or gives up) while windows of `body` are still open, they are cancelled, so
// that a stuck dialog fails the test instead of hanging it.
void RunScripted(const std::function<void()>& body, const std::function<void(Findings&)>& script,
                 Findings& findings);

// The visible dialog with this exact title (of the GUI thread); null after `timeoutMs`.
Window WaitForDialog(const std::wstring& title, int timeoutMs = 8000);
// Waits until the window is gone; false after `timeoutMs`.
bool WaitGone(Window window, int timeoutMs = 8000);

std::wstring Title(Window window);
std::wstring ItemText(Window dialog, int id);
// The texts of the dialog's controls in their order (the template's), pictures left out.
std::vector<std::wstring> ControlTexts(Window dialog);
void SetItemText(Window dialog, int id, const std::wstring& text);
bool HasItem(Window dialog, int id);
// The text of the file name field of a common file dialog.
std::wstring FileNameField(Window dialog);
// Types `name` into the file name field and presses the OK button.
void ChooseFileName(Window dialog, const std::wstring& name);
void Click(Window dialog, int id);
void PressKey(Window dialog, int virtualKey);
// Types a key as the keyboard would (SendInput), with Shift held when `shift`, into the window
// that is brought to the front first.
void TypeKey(Window window, int virtualKey, bool shift = false);
// True once a popup menu (such as the system menu) is open (or, with `open` false, closed);
// false after `timeoutMs`.
bool WaitForPopupMenu(int timeoutMs = 3000, bool open = true);
// Closes the open popup menu of `owner`.
void CancelMenu(Window owner);
// The folder a common file dialog shows.
std::wstring FileDialogFolder(Window dialog);
void SysCommand(Window window, unsigned id);
// Brings the window to the front and activates it.
void Activate(Window window);
// The command IDs and texts of the window's system menu.
std::vector<std::pair<unsigned, std::wstring>> SystemMenuItems(Window window);
Window Owner(Window window);
bool IsMinimised(Window window);
bool IsVisible(Window window);
// The control ID that has the keyboard focus in the GUI thread; 0 when none.
int FocusedId();
// The answer of the window to WM_QUERYDRAGICON.
void* QueryDragIcon(Window window);
BoxIcon MessageBoxIcon(Window box);
// The size in pixels of the bitmap that a static picture control of `dialog` shows; 0 x 0
// when none shows one.
std::pair<int, int> ShownBitmapSize(Window dialog);
// Saves what the window shows as a 24-bit BMP file; false when it could not.
bool SaveWindowPicture(Window window, const std::wstring& path);

}  // namespace ui
