// The About box, reached from the main window's system menu.
#pragma once

#include "platform/dialog.h"

class CAboutDialog : public CDialog {
 public:
  CAboutDialog();
};
