// Modal dialogs run by the system's dialog manager, with their messages handed to a DialogHost.
#include <windows.h>

#include "platform/win32/native.h"

namespace {

// Posted from WM_INITDIALOG; arrives once the dialog is on screen and its loop runs.
constexpr UINT kShownMessage = WM_APP + 0x10;
// The framework's standard Help command, sent for F1 (WM_HELP).
constexpr int kHelpCommand = 0xE146;

// A message being handled, so that the handler can ask for its default processing.
struct CurrentMessage {
  HWND window;
  UINT message;
  WPARAM wParam;
  LPARAM lParam;
  bool done;
};

thread_local std::vector<CurrentMessage> t_current;

// Runs `handler` with the message registered as the current one.
template <class F>
void WithCurrent(HWND window, UINT message, WPARAM wParam, LPARAM lParam, F handler) {
  t_current.push_back({window, message, wParam, lParam, false});
  handler();
  t_current.pop_back();
}

win32::DialogHost* HostOf(HWND window) {
  return reinterpret_cast<win32::DialogHost*>(GetWindowLongPtrW(window, DWLP_USER));
}

INT_PTR CALLBACK DialogProc(HWND window, UINT message, WPARAM wParam, LPARAM lParam) {
  if (message == WM_INITDIALOG) {
    SetWindowLongPtrW(window, DWLP_USER, lParam);
    PostMessageW(window, kShownMessage, 0, 0);
    return reinterpret_cast<win32::DialogHost*>(lParam)->OnInit(window) ? TRUE : FALSE;
  }
  win32::DialogHost* host = HostOf(window);
  if (host == nullptr) return FALSE;
  switch (message) {
    case WM_COMMAND:
      // Clicks, Enter and Escape; notifications such as EN_CHANGE are left to the system.
      if (HIWORD(wParam) != BN_CLICKED) return FALSE;
      host->OnCommand(LOWORD(wParam));
      return TRUE;
    case WM_SYSCOMMAND:
      WithCurrent(window, message, wParam, lParam, [&] {
        host->OnSysCommand(static_cast<unsigned>(wParam), static_cast<std::intptr_t>(lParam));
      });
      return TRUE;
    case WM_PAINT:
      WithCurrent(window, message, wParam, lParam, [&] { host->OnPaint(); });
      return TRUE;
    case WM_QUERYDRAGICON:
      return reinterpret_cast<INT_PTR>(host->OnQueryDragIcon());
    case WM_CONTEXTMENU:
      // Shift+F10 and the Menu key open the system menu, as Alt+Space does.
      if (lParam != -1) return FALSE;
      PostMessageW(window, WM_SYSCOMMAND, SC_KEYMENU, L' ');
      return TRUE;
    case WM_HELP:
      host->OnCommand(kHelpCommand);
      return TRUE;
    case kShownMessage:
      host->OnShown();
      return TRUE;
    case WM_DESTROY:
      host->OnDestroy();
      return FALSE;
    default:
      return FALSE;
  }
}

}  // namespace

namespace win32 {

std::intptr_t RunModalDialog(const std::vector<std::uint8_t>& dialogTemplate, Handle owner,
                             DialogHost& host) {
  auto* data = reinterpret_cast<const DLGTEMPLATE*>(dialogTemplate.data());
  return DialogBoxIndirectParamW(GetModuleHandleW(nullptr), data, static_cast<HWND>(owner),
                                 DialogProc, reinterpret_cast<LPARAM>(&host));
}

void EndModalDialog(Handle dialog, int result) { EndDialog(static_cast<HWND>(dialog), result); }

bool DefaultProcessing(Handle dialog) {
  for (auto it = t_current.rbegin(); it != t_current.rend(); ++it) {
    if (it->window != static_cast<HWND>(dialog)) continue;
    if (it->done) return false;
    it->done = true;
    DefWindowProcW(it->window, it->message, it->wParam, it->lParam);
    return true;
  }
  return false;
}

}  // namespace win32
