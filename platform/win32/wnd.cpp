#include "platform/wnd.h"

#include "base/utf8.h"
#include "platform/win32/resource_images.h"
#include "platform/win32/system_menu_impl.h"
#include "platform/win32/wnd_impl.h"

CWnd::CWnd() : m_pImpl(std::make_unique<WndImpl>()) {}

CWnd::~CWnd() = default;

void CWnd::SetDlgItemText(int id, const char* text) {
  if (m_pImpl->window == nullptr) return;
  win32::SetItemText(m_pImpl->window, id, Utf8ToUtf16Text(text ? text : ""));
}

int CWnd::GetDlgItemText(int id, std::string& out) const {
  out.clear();
  std::u16string text;
  if (m_pImpl->window == nullptr || !win32::GetItemText(m_pImpl->window, id, text)) return 0;
  out = Utf16ToUtf8Text(text);
  return static_cast<int>(out.size());
}

void CWnd::SetIcon(HICON icon, bool big) {
  (big ? m_pImpl->bigIcon : m_pImpl->smallIcon) = icon;
  // The small icon is the resource's own small image rather than the big one scaled down.
  if (m_pImpl->window && icon != nullptr) {
    win32::SetWindowIcon(m_pImpl->window, big ? icon->big : icon->small, big);
  }
}

HICON CWnd::GetIcon(bool big) const { return big ? m_pImpl->bigIcon : m_pImpl->smallIcon; }

bool CWnd::IsIconic() const { return m_pImpl->window && win32::IsMinimised(m_pImpl->window); }

void CWnd::GetClientRect(CRect* rect) const {
  *rect = CRect{};
  if (m_pImpl->window == nullptr) return;
  int width = 0;
  int height = 0;
  win32::GetClientSize(m_pImpl->window, width, height);
  *rect = CRect{0, 0, width, height};
}

CMenu* CWnd::GetSystemMenu(bool revert) {
  if (m_pImpl->window == nullptr) return nullptr;
  // A revert discards the native menu, so its wrapper goes first; a CMenu pointer handed out
  // earlier is invalid from here on.
  if (revert) m_pImpl->systemMenu.reset();
  win32::Handle menu = win32::SystemMenu(m_pImpl->window, revert);
  if (revert || menu == nullptr) return nullptr;
  // The wrapper is kept while the native handle stays the same, so repeated calls return the same
  // pointer.
  if (!m_pImpl->systemMenu || m_pImpl->systemMenu->Impl().menu != menu) {
    m_pImpl->systemMenu = std::make_unique<CMenu>();
    m_pImpl->systemMenu->Impl().menu = menu;
  }
  return m_pImpl->systemMenu.get();
}

void CWnd::Invalidate() {
  if (m_pImpl->window) win32::InvalidateWindow(m_pImpl->window);
}

void CWnd::Default() {
  if (m_pImpl->window) win32::DefaultProcessing(m_pImpl->window);
}
