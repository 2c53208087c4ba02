/*
 * Finds and operates the widgets of open modal windows by their object names, and holds the one
 * flag that records a wait that ran out. The flag stays set until ResetModalDriver, so a test
 * clears it first and checks it last. The callbacks run from a timer inside the modal loop of the
 * window they act on, so the step that closes the window comes last. The file dialog helpers need
 * Qt's own dialog, because a native one does not offer these child widgets.
 */
#include "tests/gui/modal_driver.h"

#include <QDialogButtonBox>
#include <QFileSystemModel>
#include <QLineEdit>
#include <QListView>
#include <QMenu>
#include <QTreeView>

namespace {

bool g_timedOut = false;

}  // namespace

bool ModalDriverTimedOut() { return g_timedOut; }

void ResetModalDriver() { g_timedOut = false; }

void GiveUpWaiting() {
  g_timedOut = true;
  // Closing the window lets the blocked modal call return. Just the top one is closed; a modal
  // window beneath it stays open.
  if (QWidget* window = QApplication::activeModalWidget()) window->close();
}

bool StopWaiting(const QPointer<QTimer>& watcher) {
  // Null means the timer is already deleted, inactive that it has stopped and awaits deletion.
  // Both also follow a wait that ran out, which ModalDriverTimedOut tells apart.
  if (watcher.isNull() || !watcher->isActive()) return true;
  watcher->stop();
  watcher->deleteLater();
  return false;
}

// The record is filled in later, so it must outlive the watcher. Button texts are appended, so a
// record used twice holds both lists.
QPointer<QTimer> AcceptNextBox(QWidget* mainWindow, BoxSeen* seen) {
  return OnNextModal<QMessageBox>(mainWindow, [mainWindow, seen](QMessageBox* box) {
    seen->shown = true;
    seen->caption = box->windowTitle();
    seen->text = box->text();
    seen->icon = box->icon();
    for (QAbstractButton* button : box->buttons()) seen->buttons << button->text();
    if (mainWindow != nullptr) seen->statusWhileShown = StatusText(mainWindow);
    box->button(QMessageBox::Ok)->click();
  });
}

QString StatusText(QWidget* mainWindow) {
  auto* edit = mainWindow->findChild<QLineEdit*>(QStringLiteral("control1002"));
  return edit ? edit->text() : QStringLiteral("<no status line>");
}

QPushButton* ControlButton(QWidget* dialog, int id) {
  // An id of 1 looks for "control1"; the result is null when no push button has that name.
  return dialog->findChild<QPushButton*>(QStringLiteral("control%1").arg(id));
}

QAction* SystemMenuAction(QWidget* mainWindow, const QString& textStart) {
  auto* menu = mainWindow->findChild<QMenu*>(QStringLiteral("systemMenu"));
  if (menu == nullptr) return nullptr;
  for (QAction* action : menu->actions())
    if (action->text().startsWith(textStart)) return action;
  return nullptr;
}

QPushButton* AcceptButton(QFileDialog* dialog) {
  auto* buttons = dialog->findChild<QDialogButtonBox*>(QStringLiteral("buttonBox"));
  if (buttons == nullptr) return nullptr;
  return buttons->button(dialog->acceptMode() == QFileDialog::AcceptOpen ? QDialogButtonBox::Open
                                                                         : QDialogButtonBox::Save);
}

void ChooseFile(QFileDialog* dialog, const QString& directory, const QString& name) {
  dialog->setDirectory(directory);
  dialog->findChild<QLineEdit*>(QStringLiteral("fileNameEdit"))->setText(name);
  // Drops any selected row, so that the typed name is what gets accepted.
  for (auto* view : dialog->findChildren<QAbstractItemView*>()) view->clearSelection();
  AcceptButton(dialog)->click();
}

FileDialogSeen Describe(QFileDialog* dialog) {
  FileDialogSeen seen;
  seen.shown = true;
  seen.title = dialog->windowTitle();
  seen.nameFilters = dialog->nameFilters();
  seen.selectedFilter = dialog->selectedNameFilter();
  if (auto* model = dialog->findChild<QFileSystemModel*>())
    seen.listedPatterns = model->nameFilters();
  seen.fileName = dialog->findChild<QLineEdit*>(QStringLiteral("fileNameEdit"))->text();
  seen.acceptText = AcceptButton(dialog)->text();
  seen.defaultSuffix = dialog->defaultSuffix();
  seen.directory = dialog->directory().absolutePath();
  return seen;
}
