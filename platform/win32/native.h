// Private to the layer: the Win32 calls the backend makes, behind plain C++ types so that the
// files implementing the public classes never include <windows.h> (whose macros and types
// collide with the layer's own names). Handles are the system's, passed as void*.
#pragma once

#include <cstdint>
#include <functional>
#include <string>
#include <vector>

namespace win32 {

using Handle = void*;

// What a modal dialog asks of its owner while the system runs it.
class DialogHost {
 public:
  virtual ~DialogHost() = default;
  // WM_INITDIALOG: true lets the system put the focus on the first tab stop.
  virtual bool OnInit(Handle dialog) = 0;
  virtual void OnCommand(int id) = 0;
  virtual void OnSysCommand(unsigned id, std::intptr_t lParam) = 0;
  virtual void OnPaint() = 0;
  virtual Handle OnQueryDragIcon() = 0;
  // The first message after the dialog has become visible.
  virtual void OnShown() = 0;
  // WM_DESTROY: the window handle becomes invalid afterwards.
  virtual void OnDestroy() = 0;
};

// Runs a dialog from an in-memory template (DialogBoxIndirectParamW); the EndDialog code, or -1.
std::intptr_t RunModalDialog(const std::vector<std::uint8_t>& dialogTemplate, Handle owner,
                             DialogHost& host);
void EndModalDialog(Handle dialog, int result);
// Default processing (DefWindowProcW) of the message the dialog is handling; false when none.
bool DefaultProcessing(Handle dialog);

// What an open or save dialog is started with; strings are UTF-16.
struct FileDialogRequest {
  bool open = true;
  Handle owner = nullptr;
  std::u16string title;       // empty: the system's own
  std::u16string filter;      // "name\0pattern\0...\0\0"
  std::u16string fileName;    // initial contents of the name field
  std::u16string defaultExt;  // without the dot
  std::u16string initialDir;  // empty: the system's choice
  unsigned flags = 0;
  // Runs when the dialog is up, with the hook dialog (a child of the common dialog).
  std::function<void(Handle hookDialog)> onInit;
};
// Runs the common dialog; true and the full path when the user confirmed.
bool RunFileDialog(const FileDialogRequest& request, std::u16string& path);
// CDM_SETCONTROLTEXT to the common dialog that owns the hook dialog.
void SetFileDialogControlText(Handle hookDialog, int id, const std::u16string& text);

// Texts, icons and state of windows.
bool SetItemText(Handle window, int id, const std::u16string& text);
bool GetItemText(Handle window, int id, std::u16string& text);
void SetWindowIcon(Handle window, Handle icon, bool big);
bool IsMinimised(Handle window);
void GetClientSize(Handle window, int& width, int& height);
void InvalidateWindow(Handle window);
Handle ActiveWindow();

// The system menu of a window and items of menus.
Handle SystemMenu(Handle window, bool revert);
bool AppendMenuItem(Handle menu, unsigned flags, unsigned id, const std::u16string& text);
int MenuItemCount(Handle menu);
unsigned MenuItemId(Handle menu, int pos);
std::u16string MenuItemText(Handle menu, int pos);

// Painting while a window handles WM_PAINT.
struct PaintState {
  Handle window = nullptr;
  Handle dc = nullptr;
  std::vector<std::uint8_t> paintStruct;  // PAINTSTRUCT, opaque here
};
bool BeginPainting(Handle window, PaintState& state);
void EndPainting(PaintState& state);
void EraseIconBackground(const PaintState& state);
void DrawIconAt(const PaintState& state, int x, int y, Handle icon);

// Icons of the program's resources; `small` picks the small-icon size. Null when absent.
Handle LoadResourceIcon(int id, bool small);
int SystemMetric(int index);

// MessageBoxW; the button the user pressed.
int ShowMessageBox(Handle owner, const std::u16string& text, const std::u16string& caption,
                   unsigned type);
// The full path of the running program.
std::u16string ModulePath();
// Common controls 6 (visual styles) for the standard classes.
void InitCommonControls();

}  // namespace win32
