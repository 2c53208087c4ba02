// The window's own system menu: the standard window commands plus what the dialog appends.
// Window managers keep the title-bar menu to themselves, so the dialog opens this one itself
// (Alt+Space or a right click on the dialog background).
#pragma once

#include <memory>
#include <string>

#include "platform/afx_types.h"

struct MenuImpl;

class CMenu {
 public:
  CMenu();
  ~CMenu();
  CMenu(const CMenu&) = delete;
  CMenu& operator=(const CMenu&) = delete;

  // Appends a separator (MF_SEPARATOR) or a text item (MF_STRING) with command ID `id`.
  bool AppendMenu(UINT flags, UINT id = 0, const char* text = nullptr);
  int GetMenuItemCount() const;
  // Command ID of item `pos`; 0 for a separator, UINT(-1) outside the menu.
  UINT GetMenuItemID(int pos) const;
  // Text of item `pos` as written, "&" included; empty for a separator.
  std::string GetMenuString(int pos) const;

  MenuImpl& Impl() const { return *m_pImpl; }

 private:
  std::unique_ptr<MenuImpl> m_pImpl;
};
