// Drives modal dialogs from a test: a callback runs once the next modal window of a kind is up,
// while the code that opened it is blocked in its own modal loop.
#pragma once

#include <QAction>
#include <QApplication>
#include <QDeadlineTimer>
#include <QDialog>
#include <QFileDialog>
#include <QMessageBox>
#include <QPointer>
#include <QPushButton>
#include <QString>
#include <QTimer>
#include <functional>

// True once a callback waited in vain for its window (the stuck window was closed then).
bool ModalDriverTimedOut();
void ResetModalDriver();
// Closes the top modal window after a wait in vain, so that a broken test fails instead of hanging.
void GiveUpWaiting();

// Runs `act` on the first visible modal window of type T other than `except`; the returned
// watcher can be stopped with StopWaiting when the window is not expected after all.
template <class T>
QPointer<QTimer> OnNextModal(QWidget* except, std::function<void(T*)> act) {
  auto* timer = new QTimer(qApp);
  timer->setInterval(5);
  QDeadlineTimer deadline(5000);
  QObject::connect(timer, &QTimer::timeout, timer, [timer, except, act, deadline] {
    auto* window = qobject_cast<T*>(QApplication::activeModalWidget());
    if (window != nullptr && window != except && window->isVisible()) {
      timer->stop();
      timer->deleteLater();
      act(window);
    } else if (deadline.hasExpired()) {
      timer->stop();
      timer->deleteLater();
      GiveUpWaiting();
    }
  });
  timer->start();
  return timer;
}

// Stops a watcher that has not fired; true when it had fired already (its window came up).
bool StopWaiting(const QPointer<QTimer>& watcher);

// What a message box showed, and the status line of the main window at that moment.
struct BoxSeen {
  bool shown = false;
  QString caption;
  QString text;
  QMessageBox::Icon icon = QMessageBox::NoIcon;
  QStringList buttons;
  QString statusWhileShown;
};

// Records the next message box (and the main window's status line then) and presses its OK.
QPointer<QTimer> AcceptNextBox(QWidget* mainWindow, BoxSeen* seen);

// The status line (control 1002) of the main window.
QString StatusText(QWidget* mainWindow);
// The push button of a dialog with the given control ID.
QPushButton* ControlButton(QWidget* dialog, int id);

// The item of the main window's system menu whose text starts with textStart; null when there is
// no such menu or item.
QAction* SystemMenuAction(QWidget* mainWindow, const QString& textStart);

// The accept button of a file dialog.
QPushButton* AcceptButton(QFileDialog* dialog);
// Types a bare file name in `directory` and accepts, the way a user would.
void ChooseFile(QFileDialog* dialog, const QString& directory, const QString& name);

// What a file dialog showed when it came up.
struct FileDialogSeen {
  bool shown = false;
  QString title;
  QStringList nameFilters;
  QString selectedFilter;
  QStringList listedPatterns;  // what the file list shows: the selected entry's own patterns
  QString fileName;
  QString acceptText;
  QString defaultSuffix;
  QString directory;  // the folder the dialog lists when it comes up
};

FileDialogSeen Describe(QFileDialog* dialog);
