/*
 * Plays the user of the main window and records what each window showed. A modal window blocks the
 * code that opens it, so each helper sets its watchers first, then clicks; the watchers answer
 * from inside the nested event loops, and the click returns once those windows are closed.
 * Watchers that were not needed are stopped afterwards so that they cannot catch a later window.
 * The remaining functions keep the list of test classes, build codeplug files and look into
 * written workbooks.
 */
#include "tests/gui/gui_test_support.h"

#include <QFile>
#include <QFileInfo>
#include <QMenu>
#include <QTest>
#include <memory>
#include <string>

#include "app/main_dialog.h"
#include "app/resources/resource.h"
#include "platform/win_app.h"

// The list is a local static, made on the first call. Registrations run while the test files'
// static objects are constructed, in no fixed order between files, and a plain global might not
// exist yet by then.
std::vector<GuiTestClass>& GuiTestClasses() {
  static std::vector<GuiTestClass> classes;
  return classes;
}

RegisterGuiTest::RegisterGuiTest(const char* name, std::function<QObject*()> make) {
  GuiTestClasses().push_back({name, std::move(make)});
}

rdt::Description Handheld(int contacts, int channels) {
  rdt::Description d;
  d.radioName = "HANDHELD 1";
  d.radioId = 123456;
  for (int i = 0; i < contacts; ++i) {
    rdt::Contact contact;
    // IDs differ from contact to contact and count from 0 while names count from 1: Handheld(3, 2)
    // gives "Contact 1" to "Contact 3" the IDs 3100000 to 3100002.
    contact.callId = static_cast<std::uint32_t>(3100000 + i);
    contact.name = "Contact " + std::to_string(i + 1);
    d.contacts.push_back(contact);
  }
  for (int i = 0; i < channels; ++i) {
    rdt::Channel channel;
    channel.name = "Channel " + std::to_string(i + 1);
    d.channels.push_back(channel);
  }
  return d;
}

QString WriteCodeplug(const QTemporaryDir& dir, const QString& name, const rdt::Description& d) {
  QString path = dir.filePath(name);
  std::string error;
  // A failed write gives an empty path, which OpenThroughDialog takes as a cancel, so the test
  // goes on with no codeplug loaded.
  if (!rdt::WriteRdtFile(QFile::encodeName(path).toStdString(), d, &error)) return {};
  return path;
}

QString WriteJunk(const QTemporaryDir& dir, const QString& name) {
  QString path = dir.filePath(name);
  QFile file(path);
  if (!file.open(QIODevice::WriteOnly)) return {};
  file.write(QByteArray(1000, 'x'));
  return path;
}

INT_PTR RunMainWindow(const std::function<void(QDialog*)>& script) {
  auto dialog = std::make_unique<CMainDialog>();
  AfxGetApp()->m_pMainWnd = dialog.get();
  // Must be set before DoModal, which blocks until the script has ended the window.
  OnNextModal<QDialog>(nullptr, [script](QDialog* window) { script(window); });
  INT_PTR result = dialog->DoModal();
  // The dialog is destroyed when this function returns; the application must not keep a pointer to
  // it.
  AfxGetApp()->m_pMainWnd = nullptr;
  return result;
}

void OpenThroughDialog(QDialog* mainWindow, const QString& path, FileDialogSeen* dialog,
                       BoxSeen* box) {
  auto fileWatcher = OnNextModal<QFileDialog>(mainWindow, [path, dialog](QFileDialog* open) {
    *dialog = Describe(open);
    if (path.isEmpty()) {
      open->reject();
    } else {
      QFileInfo info(path);
      ChooseFile(open, info.absolutePath(), info.fileName());
    }
  });
  auto boxWatcher = AcceptNextBox(mainWindow, box);
  // The click runs the whole command, including the file dialog and any box, before it returns, so
  // `dialog` and `box` are filled by then.
  ControlButton(mainWindow, IDC_OPEN_CODEPLUG)->click();
  // After a cancel, for instance, no box may come, and its watcher would still be waiting.
  StopWaiting(fileWatcher);
  StopWaiting(boxWatcher);
}

namespace {

// Answers the export dialog number `index` and waits for the next one.
void AnswerExportDialog(QDialog* mainWindow, std::vector<ExportAnswer> answers,
                        std::vector<FileDialogSeen>* dialogs, std::size_t index,
                        std::vector<QPointer<QTimer>>* watchers) {
  // Ends the recursion: once the answers are used up, no further dialog is expected.
  if (index >= answers.size()) return;
  watchers->push_back(OnNextModal<QFileDialog>(
      mainWindow, [mainWindow, answers, dialogs, index, watchers](QFileDialog* dialog) {
        dialogs->push_back(Describe(dialog));
        // Set before this dialog is answered: closing it lets the command go on and open the next
        // one, still within the same click.
        AnswerExportDialog(mainWindow, answers, dialogs, index + 1, watchers);
        const ExportAnswer& answer = answers[index];
        if (answer.name.isEmpty()) {
          dialog->reject();
        } else {
          ChooseFile(dialog, answer.directory, answer.name);
        }
      }));
}

// Answers the dialogs that `start` opens in turn, and the message box after them.
void AnswerDialogsOf(QDialog* mainWindow, const std::function<void()>& start,
                     const std::vector<ExportAnswer>& answers, std::vector<FileDialogSeen>* dialogs,
                     BoxSeen* box) {
  // The callbacks add to this list through a pointer, so it must live until `start` has returned.
  std::vector<QPointer<QTimer>> watchers;
  AnswerExportDialog(mainWindow, answers, dialogs, 0, &watchers);
  auto boxWatcher = AcceptNextBox(mainWindow, box);
  start();
  // The list has grown while `start` ran, up to one watcher per answer, so it is walked only now.
  for (const auto& watcher : watchers) StopWaiting(watcher);
  StopWaiting(boxWatcher);
}

}  // namespace

void ExportThroughDialogs(QDialog* mainWindow, const std::vector<ExportAnswer>& answers,
                          std::vector<FileDialogSeen>* dialogs, BoxSeen* box) {
  AnswerDialogsOf(
      mainWindow, [mainWindow] { ControlButton(mainWindow, IDC_EXPORT_DATA)->click(); }, answers,
      dialogs, box);
}

void ExportListsThroughMenu(QDialog* mainWindow, const ExportAnswer& answer,
                            std::vector<FileDialogSeen>* dialogs, BoxSeen* box) {
  AnswerDialogsOf(
      mainWindow,
      [mainWindow] {
        QAction* item = SystemMenuAction(mainWindow, QStringLiteral("Export Zones and Lists..."));
        // On failure this returns from the lambda only; the test is marked failed and the watchers
        // are still stopped.
        QVERIFY(item != nullptr);
        item->trigger();
      },
      {answer}, dialogs, box);
}

bool IsCompoundFile(const QString& path) {
  QFile file(path);
  if (!file.open(QIODevice::ReadOnly)) return false;
  // A file shorter than eight bytes yields fewer bytes and so compares unequal.
  return file.read(8) == QByteArray::fromHex("D0CF11E0A1B11AE1");
}

bool FileContains(const QString& path, const QByteArray& text) {
  QFile file(path);
  return file.open(QIODevice::ReadOnly) && file.readAll().contains(text);
}
