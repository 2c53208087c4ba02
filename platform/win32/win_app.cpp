#include "platform/win_app.h"

#include <cstring>

#include "platform/win32/native.h"
#include "platform/win32/wide_text.h"

namespace {

CWinApp* g_app = nullptr;

std::string ExecutableName() { return AppNameFromPath(Utf16ToUtf8(win32::ModulePath())); }

}  // namespace

CWinApp::CWinApp(const char* appName) : m_strAppName(appName ? appName : "") { g_app = this; }

CWinApp::~CWinApp() {
  if (g_app == this) g_app = nullptr;
}

bool CWinApp::InitInstance() { return true; }

bool CWinApp::OnCmdMsg(UINT id) {
  if (id != ID_HELP) return false;
  OnHelp();
  return true;
}

// "--open FILE", or a file alone as Explorer passes it ("Open with", a drop on the icon).
void CWinApp::ParseCommandLine(CCommandLineInfo& info) const {
  info.m_strFileName.clear();
  if (m_argc >= 3 && std::strcmp(m_argv[1], "--open") == 0) {
    info.m_strFileName = m_argv[2];
  } else if (m_argc == 2 && m_argv[1][0] != '-') {
    info.m_strFileName = m_argv[1];
  }
}

CWinApp* AfxGetApp() { return g_app; }

const char* AfxGetAppName() {
  static std::string executableName;
  if (g_app != nullptr) {
    if (g_app->m_strAppName.empty()) g_app->m_strAppName = ExecutableName();
    return g_app->GetAppName();
  }
  executableName = ExecutableName();
  return executableName.c_str();
}

CWnd* AfxGetMainWnd() { return g_app ? g_app->m_pMainWnd : nullptr; }

std::string AppNameFromPath(const std::string& path) {
  std::size_t start = path.find_last_of("/\\:");
  std::string name = start == std::string::npos ? path : path.substr(start + 1);
  std::size_t dot = name.find_last_of('.');
  if (dot != std::string::npos && dot > 0) name.erase(dot);
  return name;
}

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
