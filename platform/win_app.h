// The application object: its name (the executable's file name without extension), its main
// window, the start-up through InitInstance, the 3-D controls request and the Help command.
#pragma once

#include <string>

#include "platform/afx_types.h"

class CWnd;

// What the command line asks for: a file to open at start ("--open FILE"), or nothing.
struct CCommandLineInfo {
  std::string m_strFileName;
};

class CWinApp {
 public:
  // A null name means: the executable's file name without extension.
  explicit CWinApp(const char* appName = nullptr);
  virtual ~CWinApp();
  CWinApp(const CWinApp&) = delete;
  CWinApp& operator=(const CWinApp&) = delete;

  // Start-up of the application; false ends it without a message loop.
  virtual bool InitInstance();
  // Routes a framework command (only ID_HELP is known); false when nothing handles it.
  virtual bool OnCmdMsg(UINT id);

  const char* GetAppName() const { return m_strAppName.c_str(); }
  void ParseCommandLine(CCommandLineInfo& info) const;

  CWnd* m_pMainWnd = nullptr;

 protected:
  // Qt draws its controls in its own style already: the request changes nothing.
  void Enable3dControls() {}
  // The framework's default help: there is no help file, so it does nothing.
  void OnHelp() {}

 private:
  friend int AfxWinMain(int argc, char** argv);
  friend const char* AppNameOr(std::string (*executableName)());
  std::string m_strAppName;
  int m_argc = 0;
  char** m_argv = nullptr;
};

CWinApp* AfxGetApp();
// The application's name; the executable's name when there is no application object.
const char* AfxGetAppName();
CWnd* AfxGetMainWnd();
// For the backends' AfxGetAppName: the application's name, set from executableName() while it
// has none; executableName() itself when there is no application object.
const char* AppNameOr(std::string (*executableName)());

// "/usr/bin/VarnokDataExporter" and "C:\\Tools\\VarnokDataExporter.EXE" give VarnokDataExporter.
std::string AppNameFromPath(const std::string& path);
// True when a window system is there to talk to (DISPLAY, WAYLAND_DISPLAY or QT_QPA_PLATFORM).
bool HasDisplay();

// Runs the application object: checks for a display, starts Qt, calls InitInstance. Without a
// display it says so on standard error and returns 2.
int AfxWinMain(int argc, char** argv);
