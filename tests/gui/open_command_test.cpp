// The open command: its file dialog, the summary line and message boxes, and what a cancelled or
// rejected file leaves behind.
#include <QFile>
#include <QTest>
#include <memory>

#include "app/main_dialog.h"
#include "platform/win_app.h"

#include "tests/gui/gui_test_support.h"

namespace {

// The first two are status line texts, the other three message box texts. They are compared whole,
// so the leading space and the dashes count.
const QString kNoCodeplug = QStringLiteral("(No Codeplug yet loaded.)");
const QString kInvalid = QStringLiteral(" - - Invalid Codeplug file - -");
const QString kLoaded = QStringLiteral("Successfully loaded Codeplug!");
const QString kRejected = QStringLiteral("Failed to load Codeplug; the specified file is invalid.");
const QString kMustLoad =
    QStringLiteral("Sorry, but you must first load a valid Codeplug before\ndata can be exported.");

}  // namespace

// Qt Test runs each private slot as a test, with init and cleanup around every data row. QVERIFY
// and QCOMPARE fail by returning from the function they stand in; inside a window callback that
// would skip reject() and leave the window open. The callbacks therefore only gather values, and
// the checks follow once the window has closed.
class OpenCommandTest : public QObject {
  Q_OBJECT

 private slots:
  void init() { ResetModalDriver(); }
  // A wait in vain only closes a window and sets a flag, so the test body could still pass; this
  // check turns the flag into a failure.
  void cleanup() { QVERIFY(!ModalDriverTimedOut()); }

  void dialogSettings() {
    FileDialogSeen dialog;
    BoxSeen box;
    RunMainWindow([&](QDialog* window) {
      OpenThroughDialog(window, QString(), &dialog, &box);
      window->reject();
    });
    QVERIFY(dialog.shown);
    QCOMPARE(dialog.title, QStringLiteral("Open Radio Data File..."));
    QCOMPARE(dialog.nameFilters, (QStringList{"Radio Data Files (*.rdt)", "All Files (*.*)"}));
    QCOMPARE(dialog.selectedFilter, dialog.nameFilters.value(0));
    QCOMPARE(dialog.listedPatterns, QStringList{"*.rdt"});
    // The name field starts with a wildcard of its own, although the list is filtered by *.rdt.
    QCOMPARE(dialog.fileName, QStringLiteral("*.*"));
    QVERIFY(!box.shown);
  }

  void goodFiles_data() {
    QTest::addColumn<QByteArray>("radioName");
    QTest::addColumn<int>("contacts");
    QTest::addColumn<int>("channels");
    QTest::addColumn<QString>("summary");
    // The two counts go to Handheld and come back in the summary: 150 and 42 give "150 Contacts,
    // 42 Channels".
    QTest::newRow("handheld") << QByteArray("HANDHELD 1") << 150 << 42
                              << "Radio Name: HANDHELD 1, ID: 123456, 150 Contacts, 42 Channels.";
    // An empty name leaves its place blank before the comma, and a count of 1 keeps the plural
    // wording.
    QTest::newRow("empty name") << QByteArray() << 1 << 1
                                << "Radio Name: , ID: 123456, 1 Contacts, 1 Channels.";
    // The byte E9 followed by "s" is not valid UTF-8, so the name is expected to be read as
    // Latin-1. Having no contacts does not make the file invalid.
    QTest::newRow("Latin-1 name, no contacts")
        << QByteArray("R\xE9seau Nord") << 0 << 3
        << QString::fromUtf8("Radio Name: Réseau Nord, ID: 123456, 0 Contacts, 3 Channels.");
    // This name is well-formed UTF-8 and must be decoded as such: the pair C4 80 becomes the
    // single character U+0100, not two Latin-1 ones.
    QTest::newRow("Cyrillic, CJK and an emoji")
        << QByteArray("\xD0\x9A\xD0\xBB\xC4\x80\xE4\xB8\x80 \xF0\x9F\x93\xBB") << 1 << 1
        << QString::fromUtf8("Radio Name: Кл\u0100\u4E00 📻, ID: 123456, 1 Contacts, 1 Channels.");
  }
  void goodFiles() {
    QFETCH(QByteArray, radioName);
    QFETCH(int, contacts);
    QFETCH(int, channels);
    QFETCH(QString, summary);
    QTemporaryDir dir;
    rdt::Description d = Handheld(contacts, channels);
    d.radioName = radioName.toStdString();
    QString path = WriteCodeplug(dir, QStringLiteral("club.rdt"), d);
    // Stops here if the file could not be written, because an empty path is what the cancel tests
    // pass to OpenThroughDialog.
    QVERIFY(!path.isEmpty());
    FileDialogSeen dialog;
    BoxSeen box;
    QString statusAfter;
    RunMainWindow([&](QDialog* window) {
      OpenThroughDialog(window, path, &dialog, &box);
      statusAfter = StatusText(window);
      window->reject();
    });
    QVERIFY(box.shown);
    QCOMPARE(box.text, kLoaded);
    QCOMPARE(box.caption, QStringLiteral("VarnokDataExporter"));
    QCOMPARE(box.icon, QMessageBox::Warning);
    QCOMPARE(box.buttons, QStringList{"OK"});
    QCOMPARE(box.statusWhileShown, summary);  // the summary is there before the box
    QCOMPARE(statusAfter, summary);
  }

  void cancelChangesNothing() {
    QTemporaryDir dir;
    // The extra dot shows how the base name is cut: only the last extension goes, so the export
    // proposes "club.2015-contacts.xls".
    QString path = WriteCodeplug(dir, QStringLiteral("club.2015.rdt"), Handheld(2, 2));
    FileDialogSeen first, cancelled, exportDialog;
    BoxSeen loaded, cancelBox, exportBox;
    QString statusBefore, statusAfter, statusFresh;
    std::vector<FileDialogSeen> exportDialogs;
    RunMainWindow([&](QDialog* window) {
      // Cancels once with nothing loaded and again after a good load, since each state has its own
      // status text to keep.
      OpenThroughDialog(window, QString(), &cancelled, &cancelBox);
      statusFresh = StatusText(window);
      OpenThroughDialog(window, path, &first, &loaded);
      statusBefore = StatusText(window);
      OpenThroughDialog(window, QString(), &cancelled, &cancelBox);
      statusAfter = StatusText(window);
      // Still loaded, with the same base name: export proposes the earlier file's names.
      ExportThroughDialogs(window, {{QString(), QString()}}, &exportDialogs, &exportBox);
      window->reject();
    });
    QCOMPARE(statusFresh, kNoCodeplug);
    QVERIFY(!cancelBox.shown);
    QCOMPARE(statusAfter, statusBefore);
    // Guards the index below: a failed comparison returns before an empty vector is read. The
    // braces give both sides the same type, which QCOMPARE needs.
    QCOMPARE(exportDialogs.size(), std::size_t{1});
    QCOMPARE(exportDialogs[0].fileName, QStringLiteral("club.2015-contacts.xls"));
    QVERIFY(!exportBox.shown);
  }

  void rejectedAfterGood_data() {
    QTest::addColumn<QString>("kind");
    QTest::newRow("too short") << "junk";
    QTest::newRow("does not exist") << "missing";
  }
  // Loads a good file, then a bad one, and tries to export. The failed open must also drop the
  // earlier codeplug, so the export shows no file dialog and ends in the error box.
  void rejectedAfterGood() {
    QFETCH(QString, kind);
    QTemporaryDir dir;
    QString good = WriteCodeplug(dir, QStringLiteral("club.rdt"), Handheld(3, 3));
    // Any kind other than "junk" gives a path in the fresh folder where no file was written.
    QString bad = kind == "junk" ? WriteJunk(dir, QStringLiteral("other.rdt"))
                                 : dir.filePath(QStringLiteral("nowhere.rdt"));
    FileDialogSeen dialog;
    BoxSeen loaded, rejected, exportBox;
    QString summary, statusAfter;
    std::vector<FileDialogSeen> exportDialogs;
    RunMainWindow([&](QDialog* window) {
      OpenThroughDialog(window, good, &dialog, &loaded);
      summary = StatusText(window);
      OpenThroughDialog(window, bad, &dialog, &rejected);
      statusAfter = StatusText(window);
      ExportThroughDialogs(window, {}, &exportDialogs, &exportBox);
      window->reject();
    });
    QCOMPARE(loaded.text, kLoaded);
    QVERIFY(rejected.shown);
    QCOMPARE(rejected.text, kRejected);
    QCOMPARE(rejected.icon, QMessageBox::Warning);
    QCOMPARE(rejected.caption, QStringLiteral("VarnokDataExporter"));
    QCOMPARE(rejected.statusWhileShown, summary);  // the box comes before the status change
    QCOMPARE(statusAfter, kInvalid);
    QVERIFY(exportDialogs.empty());
    QCOMPARE(exportBox.text, kMustLoad);
    QCOMPARE(exportBox.icon, QMessageBox::Critical);
  }

  // The path is handed over before DoModal, so no file dialog takes part. The watcher also has to
  // be set up first, because DoModal blocks until the window closes.
  void openAtStart() {
    QTemporaryDir dir;
    QString path = WriteCodeplug(dir, QStringLiteral("club.rdt"), Handheld(150, 42));
    BoxSeen box;
    auto dialog = std::make_unique<CMainDialog>();
    AfxGetApp()->m_pMainWnd = dialog.get();
    dialog->OpenAtStart(QFile::encodeName(path).toStdString());
    OnNextModal<QMessageBox>(nullptr, [&](QMessageBox* shown) {
      box.shown = true;
      box.text = shown->text();
      // The main window is reached through the box's parent here, as this callback is given only
      // the box.
      box.statusWhileShown = StatusText(shown->parentWidget()->window());
      shown->button(QMessageBox::Ok)->click();
      // Closing is put off until the event loop runs again. By then the box is gone and the main
      // window is the active modal one, so close() ends DoModal.
      QTimer::singleShot(0, [&] { QApplication::activeModalWidget()->close(); });
    });
    dialog->DoModal();
    // Cleared before the checks, which may return early and destroy the dialog the pointer refers
    // to.
    AfxGetApp()->m_pMainWnd = nullptr;
    QCOMPARE(box.text, kLoaded);
    QCOMPARE(box.statusWhileShown,
             QStringLiteral("Radio Name: HANDHELD 1, ID: 123456, 150 Contacts, 42 Channels."));
  }
};

// Registers a factory while static objects are set up; the test object itself is built only when
// the lambda is called.
static RegisterGuiTest registration("OpenCommandTest", [] { return new OpenCommandTest; });

#include "open_command_test.moc"
