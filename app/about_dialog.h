// The About box, reached from the main window's system menu.
#pragma once

#include "platform/dialog.h"

class CAboutDialog : public CDialog {
 public:
  // The box is a child of `parent` (the main window), so that it stays with it.
  explicit CAboutDialog(CWnd* parent);
};
