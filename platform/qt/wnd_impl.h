// Private to the layer: the widgets behind a CWnd while it is on screen.
#pragma once

#include <QPointer>
#include <QWidget>
#include <functional>
#include <map>
#include <memory>

#include "platform/afx_types.h"
#include "platform/system_menu.h"
#include "platform/wnd.h"

struct WndImpl {
  QPointer<QWidget> widget;
  std::map<int, QPointer<QWidget>> controls;  // by control ID
  std::unique_ptr<CMenu> systemMenu;
  HICON bigIcon = nullptr;
  HICON smallIcon = nullptr;
  std::function<void()> defaultProcessing;  // of the message being handled
};

// The widget of a window, or null when it is not on screen (or there is no window).
inline QWidget* WidgetOf(const CWnd* wnd) { return wnd ? wnd->Impl().widget.data() : nullptr; }
