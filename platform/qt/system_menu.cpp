/*
 * Keeps a menu as a plain item list and, when a QMenu is attached, mirrors each append there.
 * Queries by position read the list alone.
 */
#include "platform/system_menu.h"

#include "platform/qt/qt_text.h"
#include "platform/qt/system_menu_impl.h"

CMenu::CMenu() : m_pImpl(std::make_unique<MenuImpl>()) {}

// The QPointer is null if the parent widget has already deleted the menu, and deleting null does
// nothing.
CMenu::~CMenu() { delete m_pImpl->menu.data(); }

bool CMenu::AppendMenu(UINT flags, UINT id, const char* text) {
  MenuImpl& impl = *m_pImpl;
  if (flags & MF_SEPARATOR) {
    // Separators take a position as well, with ID 0 and empty text.
    impl.items.push_back({0, {}});
    if (impl.menu) impl.menu->addSeparator();
    return true;
  }
  if (text == nullptr) return false;
  impl.items.push_back({id, text});
  if (impl.menu) {
    QAction* action = impl.menu->addAction(DisplayText(text));
    QObject::connect(action, &QAction::triggered, impl.menu, [&impl, id] {
      // Looked up when the item is chosen, so the handler may be set after the item is appended.
      if (impl.onCommand) impl.onCommand(id);
    });
  }
  return true;
}

int CMenu::GetMenuItemCount() const { return static_cast<int>(m_pImpl->items.size()); }

UINT CMenu::GetMenuItemID(int pos) const {
  if (pos < 0 || pos >= GetMenuItemCount()) return static_cast<UINT>(-1);
  return m_pImpl->items[static_cast<std::size_t>(pos)].id;
}

std::string CMenu::GetMenuString(int pos) const {
  if (pos < 0 || pos >= GetMenuItemCount()) return {};
  return m_pImpl->items[static_cast<std::size_t>(pos)].text;
}

void PopupSystemMenu(MenuImpl& impl, const QPoint& globalPos) {
  // popup returns at once; the choice arrives later through onCommand.
  if (impl.menu) impl.menu->popup(globalPos);
}
