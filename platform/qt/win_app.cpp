#include "platform/win_app.h"

#include <QApplication>
#include <QFile>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <string>

#include "os/display.h"
#include "platform/qt/app_identity.h"

namespace {

std::string ExecutableName() {
  if (QCoreApplication::instance() == nullptr) return {};
  return AppNameFromPath(QFile::encodeName(QCoreApplication::applicationFilePath()).toStdString());
}

}  // namespace

void CWinApp::ParseCommandLine(CCommandLineInfo& info) const {
  info.m_strFileName.clear();
  if (m_argc >= 3 && std::strcmp(m_argv[1], "--open") == 0) info.m_strFileName = m_argv[2];
}

const char* AfxGetAppName() { return AppNameOr(ExecutableName); }

// True when the window can be shown: a platform that needs no display was chosen, or the X
// server or Wayland compositor the environment names answers. When only one of the two answers,
// Qt is told to use that one rather than try a stale one first.
bool HasDisplay() {
  const QByteArray platform = qgetenv("QT_QPA_PLATFORM");
  const bool x11 = X11DisplayReachable(std::getenv("DISPLAY"));
  const bool wayland =
      WaylandDisplayReachable(std::getenv("WAYLAND_DISPLAY"), std::getenv("XDG_RUNTIME_DIR"));
  if (platform.startsWith("xcb")) return x11;
  if (platform.startsWith("wayland")) return wayland;
  if (!platform.isEmpty()) return true;  // offscreen, vnc and the like need no display
  if (x11 != wayland) qputenv("QT_QPA_PLATFORM", x11 ? "xcb" : "wayland");
  return x11 || wayland;
}

namespace {

// Prints the no-display message for the program named in argv.
void SayNoDisplay(const char* program) {
  std::fprintf(stderr,
               "%s: no display is available for the window.\n"
               "The command line converts files: VarnokDataExporter --help\n",
               program);
}

std::string g_program_name;

// While Qt opens the display, a fatal message (a display that went away, a missing platform
// plugin) becomes the no-display message and status 2 instead of an abort.
void FatalStartMessage(QtMsgType type, const QMessageLogContext&, const QString& text) {
  std::fprintf(stderr, "%s\n", text.toLocal8Bit().constData());
  if (type != QtFatalMsg) return;
  SayNoDisplay(g_program_name.c_str());
  std::fflush(stderr);
  std::_Exit(2);
}

}  // namespace

int AfxWinMain(int argc, char** argv) {
  CWinApp* app = AfxGetApp();
  g_program_name = argc > 0 ? AppNameFromPath(argv[0]) : "VarnokDataExporter";
  if (!HasDisplay()) {
    SayNoDisplay(g_program_name.c_str());
    return 2;
  }
  if (app == nullptr) return 1;
  const QtMessageHandler previous = qInstallMessageHandler(FatalStartMessage);
  QApplication qtApp(argc, argv);
  qInstallMessageHandler(previous);
  app->m_argc = argc;
  app->m_argv = argv;
  if (app->m_strAppName.empty()) app->m_strAppName = ExecutableName();
  NameApplication(app->m_strAppName);
  if (!app->InitInstance()) return 0;
  return QApplication::exec();
}
