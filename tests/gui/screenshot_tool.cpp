// Renders the main window (before and after loading a codeplug) and the About box to PNG files:
//   varnok-screenshot DIR CODEPLUG.rdt
// It drives the real window as a user would; run it with QT_QPA_PLATFORM=offscreen.
#include <QApplication>
#include <QDir>
#include <QFileInfo>
#include <QMenu>
#include <cstdio>
#include <memory>

#include "app/exporter_app.h"
#include "app/main_dialog.h"
#include "app/resources/resource.h"
#include "tests/gui/modal_driver.h"

namespace {

bool Save(QWidget* window, const QDir& dir, const char* name) {
  // Lets pending layout and paint events run first, so that the picture shows the current state.
  QApplication::processEvents();
  QString path = dir.filePath(QString::fromLatin1(name));
  bool saved = window->grab().save(path);
  std::fprintf(stderr, "%s %s\n", saved ? "wrote" : "could not write", qPrintable(path));
  return saved;
}

}  // namespace

int main(int argc, char** argv) {
  if (argc != 3) {
    std::fprintf(stderr, "usage: varnok-screenshot DIR CODEPLUG.rdt\n");
    return 2;
  }
  QApplication qtApp(argc, argv);
  CExporterApp theApp;
  QDir out(QString::fromLocal8Bit(argv[1]));
  QFileInfo codeplug(QString::fromLocal8Bit(argv[2]));
  auto dialog = std::make_unique<CMainDialog>();
  theApp.m_pMainWnd = dialog.get();
  bool ok = true;
  // The whole session runs in this callback, inside the modal loop that DoModal starts below.
  OnNextModal<QDialog>(nullptr, [&](QDialog* mainWindow) {
    // Uses &= rather than &&, so a picture that could not be written does not keep the later ones
    // from being tried.
    ok &= Save(mainWindow, out, "main-window-empty.png");
    // This watcher and the next are both set before the click, which blocks while the two windows
    // come up in turn. Their types differ, so neither takes the other's window, and both deadlines
    // count from here.
    OnNextModal<QFileDialog>(mainWindow, [&](QFileDialog* open) {
      ChooseFile(open, codeplug.absolutePath(), codeplug.fileName());
    });
    OnNextModal<QMessageBox>(mainWindow, [&](QMessageBox* box) {
      ok &= Save(mainWindow, out, "main-window.png");
      box->button(QMessageBox::Ok)->click();
    });
    ControlButton(mainWindow, IDC_OPEN_CODEPLUG)->click();
    // Set only after the click has returned: file dialogs and message boxes are QDialogs too and
    // would match this watcher.
    OnNextModal<QDialog>(mainWindow, [&](QDialog* about) {
      ok &= Save(about, out, "about-box.png");
      about->accept();
    });
    if (QAction* about = SystemMenuAction(mainWindow, QStringLiteral("&About"))) about->trigger();
    mainWindow->reject();
  });
  dialog->DoModal();
  // Cleared while the dialog still exists, since it is destroyed when main returns.
  theApp.m_pMainWnd = nullptr;
  return ok && !ModalDriverTimedOut() ? 0 : 1;
}
