// Shared pieces of the window tests: the registry of test classes, codeplug fixtures and the
// steps a user takes in the main window.
#pragma once

#include <QDialog>
#include <QObject>
#include <QString>
#include <QTemporaryDir>
#include <functional>
#include <vector>

#include "platform/afx_types.h"
#include "tests/gui/modal_driver.h"
#include "tools/rdt_builder.h"

// A test class of this executable, run when its name is given on the command line.
struct GuiTestClass {
  const char* name;
  std::function<QObject*()> make;
};
std::vector<GuiTestClass>& GuiTestClasses();
struct RegisterGuiTest {
  RegisterGuiTest(const char* name, std::function<QObject*()> make);
};

// A radio "HANDHELD 1" with ID 123456 and the given numbers of contacts and channels.
rdt::Description Handheld(int contacts, int channels);
// Writes the codeplug file `name` into `dir`; its full path.
QString WriteCodeplug(const QTemporaryDir& dir, const QString& name, const rdt::Description& d);
// Writes a file that is no codeplug (too short); its full path.
QString WriteJunk(const QTemporaryDir& dir, const QString& name);

// Runs a fresh main window modally; `script` gets its window once it is up and must end it.
INT_PTR RunMainWindow(const std::function<void(QDialog*)>& script);

// Presses Open Codeplug and picks `path` (an empty path cancels the dialog); records what the
// dialog showed and the message box that follows, if any.
void OpenThroughDialog(QDialog* mainWindow, const QString& path, FileDialogSeen* dialog,
                       BoxSeen* box);

// One answer to an export dialog: a file name typed in a folder, or Cancel.
struct ExportAnswer {
  QString directory;
  QString name;  // empty: cancel
};
// Presses Export Data and answers the dialogs in turn; records what each dialog showed and the
// message box at the end, if any.
void ExportThroughDialogs(QDialog* mainWindow, const std::vector<ExportAnswer>& answers,
                          std::vector<FileDialogSeen>* dialogs, BoxSeen* box);

// Chooses "Export Zones and Lists..." in the system menu and answers its dialog; records what the
// dialog showed and the message box at the end, if any.
void ExportListsThroughMenu(QDialog* mainWindow, const ExportAnswer& answer,
                            std::vector<FileDialogSeen>* dialogs, BoxSeen* box);

// True when the file starts with the compound document signature D0 CF 11 E0 A1 B1 1A E1.
bool IsCompoundFile(const QString& path);
// True when the file contains `text` as bytes (a workbook keeps short Latin-1 strings 8-bit).
bool FileContains(const QString& path, const QByteArray& text);
