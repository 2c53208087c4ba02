#include "platform/system_menu.h"

#include "base/utf8.h"
#include "platform/win32/system_menu_impl.h"

CMenu::CMenu() : m_pImpl(std::make_unique<MenuImpl>()) {}

// The menu belongs to its window; nothing to free here.
CMenu::~CMenu() = default;

bool CMenu::AppendMenu(UINT flags, UINT id, const char* text) {
  if (m_pImpl->menu == nullptr) return false;
  if (flags & MF_SEPARATOR) return win32::AppendMenuItem(m_pImpl->menu, MF_SEPARATOR, 0, {});
  if (text == nullptr) return false;
  return win32::AppendMenuItem(m_pImpl->menu, flags, id, Utf8ToUtf16Text(text));
}

int CMenu::GetMenuItemCount() const {
  if (m_pImpl->menu == nullptr) return 0;
  int count = win32::MenuItemCount(m_pImpl->menu);
  return count < 0 ? 0 : count;
}

UINT CMenu::GetMenuItemID(int pos) const {
  // GetMenuItemCount gives 0 for a null handle, so this range test also keeps null from the native
  // call.
  if (pos < 0 || pos >= GetMenuItemCount()) return static_cast<UINT>(-1);
  return win32::MenuItemId(m_pImpl->menu, pos);
}

std::string CMenu::GetMenuString(int pos) const {
  if (pos < 0 || pos >= GetMenuItemCount()) return {};
  return Utf16ToUtf8Text(win32::MenuItemText(m_pImpl->menu, pos));
}
