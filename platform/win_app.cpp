/*
 * Keeps one global pointer to the application object, set by its constructor, through which the
 * free functions find the name and the main window.
 */
#include "platform/win_app.h"

namespace {

CWinApp* g_app = nullptr;

}  // namespace

CWinApp::CWinApp(const char* appName) : m_strAppName(appName ? appName : "") { g_app = this; }

CWinApp::~CWinApp() {
  // If a second object has registered itself since, its pointer must stay.
  if (g_app == this) g_app = nullptr;
}

bool CWinApp::InitInstance() { return true; }

bool CWinApp::OnCmdMsg(UINT id) {
  if (id != ID_HELP) return false;
  OnHelp();
  return true;
}

CWinApp* AfxGetApp() { return g_app; }

const char* AppNameOr(std::string (*executableName)()) {
  // Static, so that the returned pointer outlives the call.
  static std::string withoutApp;
  if (g_app != nullptr) {
    if (g_app->m_strAppName.empty()) g_app->m_strAppName = executableName();
    return g_app->GetAppName();
  }
  withoutApp = executableName();
  return withoutApp.c_str();
}

CWnd* AfxGetMainWnd() { return g_app ? g_app->m_pMainWnd : nullptr; }

std::string AppNameFromPath(const std::string& path) {
  std::size_t start = path.find_last_of("/\\:");
  std::string name = start == std::string::npos ? path : path.substr(start + 1);
  std::size_t dot = name.find_last_of('.');
  // A leading dot is not an extension: ".tool" stays whole, while "a.b.exe" becomes "a.b".
  if (dot != std::string::npos && dot > 0) name.erase(dot);
  return name;
}
