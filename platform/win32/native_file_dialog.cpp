// The system's common Open and Save dialogs (Explorer style, with a hook for the caller).
#include <windows.h>
//
#include <commdlg.h>

#include "platform/win32/native.h"

namespace {

// Long paths fit: the longest path the wide API takes.
constexpr DWORD kPathBufferLength = 32768;

const wchar_t* WideOrNull(const std::wstring& text) {
  return text.empty() ? nullptr : text.c_str();
}

std::wstring Wide(const std::u16string& text) { return std::wstring(text.begin(), text.end()); }

UINT_PTR CALLBACK HookProc(HWND hookDialog, UINT message, WPARAM /*wParam*/, LPARAM lParam) {
  if (message == WM_INITDIALOG) {
    const auto* ofn = reinterpret_cast<const OPENFILENAMEW*>(lParam);
    const auto* request = reinterpret_cast<const win32::FileDialogRequest*>(ofn->lCustData);
    if (request->onInit) request->onInit(hookDialog);
  }
  return 0;  // the common dialog does its own processing of every message
}

}  // namespace

namespace win32 {

bool RunFileDialog(const FileDialogRequest& request, std::u16string& path) {
  std::wstring title = Wide(request.title);
  std::wstring filter = Wide(request.filter);
  std::wstring defaultExt = Wide(request.defaultExt);
  std::wstring initialDir = Wide(request.initialDir);
  std::vector<wchar_t> file(kPathBufferLength, L'\0');
  std::wstring initial = Wide(request.fileName);
  if (initial.size() < file.size()) initial.copy(file.data(), initial.size());

  OPENFILENAMEW ofn{};
  ofn.lStructSize = sizeof ofn;
  ofn.hwndOwner = static_cast<HWND>(request.owner);
  ofn.lpstrFilter = filter.empty() ? nullptr : filter.c_str();
  ofn.nFilterIndex = 1;
  ofn.lpstrFile = file.data();
  ofn.nMaxFile = kPathBufferLength;
  ofn.lpstrInitialDir = WideOrNull(initialDir);
  ofn.lpstrTitle = WideOrNull(title);
  ofn.lpstrDefExt = WideOrNull(defaultExt);
  // The hook needs the Explorer style; the current folder of the process is left alone.
  ofn.Flags = request.flags | OFN_EXPLORER | OFN_ENABLEHOOK | OFN_ENABLESIZING | OFN_NOCHANGEDIR;
  ofn.lpfnHook = HookProc;
  ofn.lCustData = reinterpret_cast<LPARAM>(&request);
  BOOL chosen = request.open ? GetOpenFileNameW(&ofn) : GetSaveFileNameW(&ofn);
  if (!chosen) return false;
  path.assign(file.data(), file.data() + wcsnlen(file.data(), file.size()));
  // A typed name without extension gets the default one, as documented for both dialogs; some
  // Open dialogs (Wine's) drop it again when no such file exists yet.
  bool hasExtension = ofn.nFileExtension != 0 && ofn.nFileExtension < path.size();
  std::wstring widePath(path.begin(), path.end());
  if (!hasExtension && !request.defaultExt.empty() &&
      GetFileAttributesW(widePath.c_str()) == INVALID_FILE_ATTRIBUTES) {
    path += u'.';
    path += request.defaultExt;
  }
  return true;
}

void SetFileDialogControlText(Handle hookDialog, int id, const std::u16string& text) {
  std::wstring wide = Wide(text);
  HWND dialog = GetParent(static_cast<HWND>(hookDialog));
  SendMessageW(dialog, CDM_SETCONTROLTEXT, static_cast<WPARAM>(id),
               reinterpret_cast<LPARAM>(wide.c_str()));
}

}  // namespace win32
