// The application object: starts the main window and ends when it closes.
#pragma once

#include "platform/win_app.h"

class CExporterApp : public CWinApp {
 public:
  CExporterApp();

  bool InitInstance() override;
  bool OnCmdMsg(UINT id) override;
};
