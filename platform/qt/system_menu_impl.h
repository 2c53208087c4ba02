// Private to the layer: the Qt menu behind a CMenu.
#pragma once

#include <QMenu>
#include <QPointer>
#include <functional>
#include <string>
#include <vector>

#include "platform/afx_types.h"

struct MenuImpl {
  struct Item {
    UINT id;
    std::string text;
  };
  QPointer<QMenu> menu;
  std::vector<Item> items;
  std::function<void(UINT)> onCommand;
};

// Opens the menu of `wnd`'s system menu at a global position.
void PopupSystemMenu(MenuImpl& impl, const QPoint& globalPos);
