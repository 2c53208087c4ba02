#include "platform/win_app.h"

#include <cstring>

#include "base/utf8.h"
#include "platform/win32/native.h"

namespace {

std::string ExecutableName() { return AppNameFromPath(Utf16ToUtf8Text(win32::ModulePath())); }

}  // namespace

// "--open FILE", or a file alone as Explorer passes it ("Open with", a drop on the icon).
void CWinApp::ParseCommandLine(CCommandLineInfo& info) const {
  info.m_strFileName.clear();
  if (m_argc >= 3 && std::strcmp(m_argv[1], "--open") == 0) {
    info.m_strFileName = m_argv[2];
  } else if (m_argc == 2 && m_argv[1][0] != '-') {
    info.m_strFileName = m_argv[1];
  }
}

const char* AfxGetAppName() { return AppNameOr(ExecutableName); }

// A Windows session always has its desktop.
bool HasDisplay() { return true; }

int AfxWinMain(int argc, char** argv) {
  CWinApp* app = AfxGetApp();
  if (app == nullptr) return 1;
  win32::InitCommonControls();
  app->m_argc = argc;
  app->m_argv = argv;
  if (app->m_strAppName.empty()) app->m_strAppName = ExecutableName();
  // The application ends when InitInstance returns: its main window ran modally inside it.
  app->InitInstance();
  return 0;
}
