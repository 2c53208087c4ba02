#include "platform/win_app.h"

#include <QApplication>
#include <QFile>
#include <cstdio>
#include <cstdlib>
#include <cstring>

namespace {

CWinApp* g_app = nullptr;

bool IsSet(const char* name) {
  const char* value = std::getenv(name);
  return value != nullptr && *value != '\0';
}

std::string ExecutableName() {
  if (QCoreApplication::instance() == nullptr) return {};
  return AppNameFromPath(QFile::encodeName(QCoreApplication::applicationFilePath()).toStdString());
}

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

void CWinApp::ParseCommandLine(CCommandLineInfo& info) const {
  info.m_strFileName.clear();
  if (m_argc >= 3 && std::strcmp(m_argv[1], "--open") == 0) info.m_strFileName = m_argv[2];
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

bool HasDisplay() {
  return IsSet("DISPLAY") || IsSet("WAYLAND_DISPLAY") || IsSet("QT_QPA_PLATFORM");
}

int AfxWinMain(int argc, char** argv) {
  CWinApp* app = AfxGetApp();
  if (!HasDisplay()) {
    std::fprintf(stderr,
                 "%s: no display is available for the window.\n"
                 "The command line converts files: VarnokDataExporter --help\n",
                 argc > 0 ? AppNameFromPath(argv[0]).c_str() : "VarnokDataExporter");
    return 2;
  }
  if (app == nullptr) return 1;
  QApplication qtApp(argc, argv);
  app->m_argc = argc;
  app->m_argv = argv;
  if (app->m_strAppName.empty()) app->m_strAppName = ExecutableName();
  QApplication::setApplicationName(QString::fromLocal8Bit(app->m_strAppName.c_str()));
  if (!app->InitInstance()) return 0;
  return QApplication::exec();
}
