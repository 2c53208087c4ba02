// The export commands: Export Data with its guards, the two dialogs, cancelling, the written
// workbooks and the boxes for success and for workbooks that could not be written; and the
// lists workbook from the system menu.
#include <QDir>
#include <QFileInfo>
#include <QTest>

#include "tests/gui/gui_test_support.h"

namespace {

// Two tests expect this text: the plain export and the one that sends both workbooks to the same
// path.
const QString kAllExported = QStringLiteral("All information successfully exported!");

// A folder in which nobody, not even root, can create files (tests may run as root).
const QString kUnwritable = QStringLiteral("/proc/sys/debug");

// Runs a main window with `codeplug` opened, then the export with these answers.
void LoadAndExport(const QString& codeplug, const std::vector<ExportAnswer>& answers,
                   std::vector<FileDialogSeen>* dialogs, BoxSeen* box) {
  // The lambda may capture by reference because RunMainWindow returns only after the window has
  // closed, so the arguments and the caller's records outlive the script.
  RunMainWindow([&](QDialog* window) {
    FileDialogSeen open;
    BoxSeen loaded;
    // What the open dialog and its box showed goes into locals that are dropped. So `dialogs` and
    // `box` hold the export's windows alone, and a full export counts two dialogs, not three.
    OpenThroughDialog(window, codeplug, &open, &loaded);
    ExportThroughDialogs(window, answers, dialogs, box);
    // Ends the modal loop; without it DoModal, and with it RunMainWindow, would not return to the
    // test.
    window->reject();
  });
}

// Runs a main window with `codeplug` opened (none when empty), then the lists item of the system
// menu with this answer.
void LoadAndExportLists(const QString& codeplug, const ExportAnswer& answer,
                        std::vector<FileDialogSeen>* dialogs, BoxSeen* box) {
  RunMainWindow([&](QDialog* window) {
    // OpenThroughDialog takes an empty path as "open the dialog and cancel it". Skipping the call
    // instead leaves the window exactly as it started.
    if (!codeplug.isEmpty()) {
      FileDialogSeen open;
      BoxSeen loaded;
      OpenThroughDialog(window, codeplug, &open, &loaded);
    }
    ExportListsThroughMenu(window, answer, dialogs, box);
    window->reject();
  });
}

// A codeplug without contacts, with one zone of two channels.
rdt::Description ZoneCodeplug() {
  // No contacts on purpose: Export Data refuses such a codeplug, while the lists workbook must
  // still be written from it.
  rdt::Description d = Handheld(0, 2);
  d.named64s = {"Valley Zone"};
  // One inner list for the one zone name above. It puts channel 2 before channel 1, unlike the
  // channel table, which Handheld fills in rising order.
  d.zoneChannels = {{2, 1}};
  return d;
}

}  // namespace

// Qt Test runs each private slot as a test, apart from init and cleanup, which it calls around
// each test and each data row, and the slots ending in _data, which supply the rows. The tests
// drive a real main window through the helpers, then compare the recorded dialogs, the final box
// and the files on disk. QCOMPARE and QVERIFY leave the slot on failure, so later checks may rely
// on earlier ones.
class ExportCommandTest : public QObject {
  Q_OBJECT

 private slots:
  // Each test and data row begins with the modal driver reset, so that no state carries over from
  // the one before.
  void init() { ResetModalDriver(); }
  // Checked here, a timeout of the driver fails the test even when the checks in its body passed.
  void cleanup() { QVERIFY(!ModalDriverTimedOut()); }

  void refusedBeforeAnyLoad() {
    std::vector<FileDialogSeen> dialogs;
    BoxSeen box;
    RunMainWindow([&](QDialog* window) {
      // The one answer is a cancel that should go unused. If a dialog did open, it would be
      // recorded and closed instead of blocking the run, and the check for no dialogs would then
      // fail.
      ExportThroughDialogs(window, {{QString(), QString()}}, &dialogs, &box);
      window->reject();
    });
    QVERIFY(dialogs.empty());
    QCOMPARE(box.text, QStringLiteral("Sorry, but you must first load a valid Codeplug before\n"
                                      "data can be exported."));
    QCOMPARE(box.icon, QMessageBox::Critical);
    QCOMPARE(box.caption, QStringLiteral("VarnokDataExporter"));
  }

  void refusedWithoutContacts() {
    QTemporaryDir dir;
    std::vector<FileDialogSeen> dialogs;
    BoxSeen box;
    // Five channels and no contacts: the guard looks at the contacts alone, so having channels to
    // export does not get past it.
    LoadAndExport(WriteCodeplug(dir, QStringLiteral("club.rdt"), Handheld(0, 5)),
                  {{QString(), QString()}}, &dialogs, &box);
    QVERIFY(dialogs.empty());
    QCOMPARE(box.text, QStringLiteral("There are no valid contacts in the Codeplug to export."));
    // Only a warning, whereas exporting before any load is reported as critical.
    QCOMPARE(box.icon, QMessageBox::Warning);
    QCOMPARE(box.caption, QStringLiteral("VarnokDataExporter"));
  }

  void bothWorkbooksWritten() {
    QTemporaryDir in, out;
    // The second dot in the name is deliberate; the suggested file names below must keep
    // "club.2015" whole.
    QString codeplug = WriteCodeplug(in, QStringLiteral("club.2015.rdt"), Handheld(3, 2));
    std::vector<FileDialogSeen> dialogs;
    BoxSeen box;
    LoadAndExport(codeplug,
                  {{out.path(), QStringLiteral("mine-contacts.xls")},
                   {out.path(), QStringLiteral("mine-channels")}},  // default extension added
                  &dialogs, &box);
    // Must come before the indexing below: a failed comparison leaves the test, so dialogs[0] and
    // dialogs[1] stay within range.
    QCOMPARE(dialogs.size(), std::size_t{2});
    const QString filters[] = {QStringLiteral("XLS Files (*.xls+)"),
                               QStringLiteral("All Files (*.*)")};
    QCOMPARE(
        dialogs[0].title,
        QStringLiteral("Export Contact Information as an Excel Workbook for CPS 3.x Import..."));
    QCOMPARE(
        dialogs[1].title,
        QStringLiteral("Export Channel Information as an Excel Workbook for CPS 3.x Import..."));
    // Only the last extension is replaced: "club.2015.rdt" loses ".rdt" and gains "-contacts.xls".
    // Cutting at the first dot would suggest "club-contacts.xls".
    QCOMPARE(dialogs[0].fileName, QStringLiteral("club.2015-contacts.xls"));
    QCOMPARE(dialogs[1].fileName, QStringLiteral("club.2015-channels.xls"));
    // The first dialog starts beside the codeplug, the second where the contacts went.
    QCOMPARE(dialogs[0].directory, QDir(in.path()).absolutePath());
    QCOMPARE(dialogs[1].directory, QDir(out.path()).absolutePath());
    for (const FileDialogSeen& dialog : dialogs) {
      QCOMPARE(dialog.acceptText, QStringLiteral("Export >"));
      QCOMPARE(dialog.nameFilters, (QStringList{filters[0], filters[1]}));
      QCOMPARE(dialog.selectedFilter, filters[0]);
      // The label shown to the user says *.xls+, but the files listed follow the pattern that
      // stands apart from the label in the filter text, plain *.xls.
      QCOMPARE(dialog.listedPatterns, QStringList{"*.xls"});
      QCOMPARE(dialog.defaultSuffix, QStringLiteral("xls"));
    }
    QCOMPARE(box.text, kAllExported);
    QCOMPARE(box.icon, QMessageBox::Information);
    QCOMPARE(box.caption, QStringLiteral("VarnokDataExporter"));
    QString contacts = out.filePath(QStringLiteral("mine-contacts.xls"));
    // The answer was typed as "mine-channels"; the dialog's default suffix makes it
    // "mine-channels.xls".
    QString channels = out.filePath(QStringLiteral("mine-channels.xls"));
    QVERIFY(IsCompoundFile(contacts));
    QVERIFY(IsCompoundFile(channels));
    // "Contact 3" and "Channel 2" are the last records of Handheld(3, 2), so finding them shows
    // that the rows reach the end of each table.
    QVERIFY(FileContains(contacts, "Contact 3"));
    QVERIFY(FileContains(channels, "Channel 2"));
    // Catches the two workbooks being swapped or filled from the same table.
    QVERIFY(!FileContains(contacts, "Channel 2"));
  }

  void cancelling_data() {
    // `answered` is the number of dialogs given a file name before one is cancelled; `written` is
    // what must then lie in the output folder.
    QTest::addColumn<int>("answered");
    QTest::addColumn<QStringList>("written");
    QTest::newRow("first dialog") << 0 << QStringList{};
    // Cancelling the second dialog does not undo the first: the contacts workbook stays on disk.
    QTest::newRow("second dialog") << 1 << QStringList{"c.xls"};
  }
  void cancelling() {
    QFETCH(int, answered);
    QFETCH(QStringList, written);
    QTemporaryDir in, out;
    QString codeplug = WriteCodeplug(in, QStringLiteral("club.rdt"), Handheld(2, 2));
    std::vector<ExportAnswer> answers;
    // With answered = 0 the list is just the cancel; with 1 it is "c.xls" and then the cancel.
    // Either way the cancel comes last.
    if (answered > 0) answers.push_back({out.path(), QStringLiteral("c.xls")});
    answers.push_back({QString(), QString()});
    std::vector<FileDialogSeen> dialogs;
    BoxSeen box;
    LoadAndExport(codeplug, answers, &dialogs, &box);
    // The cancelled dialog is recorded too, hence one more than those answered. For answered = 0
    // this also shows that cancelling the first dialog stops the second from opening.
    QCOMPARE(static_cast<int>(dialogs.size()), answered + 1);
    // Cancelling is silent, even when the contacts workbook has already been written: neither the
    // success box nor a failure box appears.
    QVERIFY(!box.shown);
    // Compares the whole folder listing, so an extra file left behind would fail the test as well
    // as a missing one.
    QCOMPARE(QDir(out.path()).entryList(QDir::Files), written);
  }

  // Each row says which of the two saves must fail and the text of the single box that reports it.
  // When both fail, the text is a sentence of its own, not the two others joined.
  void unwritableWorkbooks_data() {
    QTest::addColumn<bool>("contactsFail");
    QTest::addColumn<bool>("channelsFail");
    QTest::addColumn<QString>("text");
    QTest::newRow("contacts") << true << false
                              << "Failed to write the Contacts workbook; contacts were not "
                                 "exported.";
    QTest::newRow("channels") << false << true
                              << "Failed to write the Channels workbook; channels were not "
                                 "exported.";
    QTest::newRow("both") << true << true
                          << "Failed to write the Contacts and the Channels workbooks; nothing "
                             "was exported.";
  }
  void unwritableWorkbooks() {
    QFETCH(bool, contactsFail);
    QFETCH(bool, channelsFail);
    QFETCH(QString, text);
    // The folder belongs to Linux's /proc; on a system without it the test is skipped, not failed.
    if (!QFileInfo(kUnwritable).isDir()) QSKIP("no unwritable folder on this system");
    QTemporaryDir in, out;
    QString codeplug = WriteCodeplug(in, QStringLiteral("club.rdt"), Handheld(2, 2));
    std::vector<FileDialogSeen> dialogs;
    BoxSeen box;
    // A workbook meant to fail is sent to the unwritable folder, the other to `out`. The two file
    // names differ so that each result can be checked by itself below.
    LoadAndExport(codeplug,
                  {{contactsFail ? kUnwritable : out.path(), QStringLiteral("c.xls")},
                   {channelsFail ? kUnwritable : out.path(), QStringLiteral("h.xls")}},
                  &dialogs, &box);
    // Both dialogs must appear in every row: a contacts workbook that cannot be written does not
    // keep the channels from being offered.
    QCOMPARE(dialogs.size(), std::size_t{2});
    QCOMPARE(box.text, text);
    QCOMPARE(box.icon, QMessageBox::Critical);
    QCOMPARE(box.caption, QStringLiteral("VarnokDataExporter"));
    // The workbook that could be written is there all the same.
    QCOMPARE(IsCompoundFile(out.filePath(QStringLiteral("c.xls"))), !contactsFail);
    // IsCompoundFile is false for a file that does not exist, so one check covers both the written
    // and the failed case.
    QCOMPARE(IsCompoundFile(out.filePath(QStringLiteral("h.xls"))), !channelsFail);
  }

  void unwritableContactsThenCancelled() {
    if (!QFileInfo(kUnwritable).isDir()) QSKIP("no unwritable folder on this system");
    QTemporaryDir in;
    QString codeplug = WriteCodeplug(in, QStringLiteral("club.rdt"), Handheld(2, 2));
    std::vector<FileDialogSeen> dialogs;
    BoxSeen box;
    // Joins the two cases above: the first save fails, then the second dialog is cancelled.
    LoadAndExport(codeplug, {{kUnwritable, QStringLiteral("c.xls")}, {QString(), QString()}},
                  &dialogs, &box);
    QCOMPARE(dialogs.size(), std::size_t{2});
    // A cancel alone shows no box, but the earlier failure must still be reported. The text is the
    // one for failed contacts only, since the channels were given up by choice and did not fail.
    QCOMPARE(box.text, QStringLiteral("Failed to write the Contacts workbook; contacts were not "
                                      "exported."));
    QCOMPARE(box.icon, QMessageBox::Critical);
  }

  void listsRefusedBeforeAnyLoad() {
    std::vector<FileDialogSeen> dialogs;
    BoxSeen box;
    // The empty codeplug path means that nothing is loaded first; the empty answer would cancel a
    // dialog that opened against expectation.
    LoadAndExportLists(QString(), {QString(), QString()}, &dialogs, &box);
    QVERIFY(dialogs.empty());
    QCOMPARE(box.text, QStringLiteral("Sorry, but you must first load a valid Codeplug before\n"
                                      "data can be exported."));
    QCOMPARE(box.icon, QMessageBox::Critical);
  }

  // One dialog in the style of the export command, beside the codeplug; no contacts needed.
  void listsWorkbookWritten() {
    QTemporaryDir in, out;
    QString codeplug = WriteCodeplug(in, QStringLiteral("club.2015.rdt"), ZoneCodeplug());
    std::vector<FileDialogSeen> dialogs;
    BoxSeen box;
    // Typed without an extension, so the file looked for below is "zones.xls".
    LoadAndExportLists(codeplug, {out.path(), QStringLiteral("zones")}, &dialogs, &box);
    QCOMPARE(dialogs.size(), std::size_t{1});
    QCOMPARE(dialogs[0].title, QStringLiteral("Export Zones, Scan Lists and Group Lists"));
    // Built like the export command's names: "club.2015.rdt" without its last extension, then
    // "-lists.xls".
    QCOMPARE(dialogs[0].fileName, QStringLiteral("club.2015-lists.xls"));
    QCOMPARE(dialogs[0].directory, QDir(in.path()).absolutePath());
    QCOMPARE(dialogs[0].acceptText, QStringLiteral("Export >"));
    QCOMPARE(dialogs[0].defaultSuffix, QStringLiteral("xls"));
    QCOMPARE(box.text, QStringLiteral("Zones, scan lists and group lists successfully exported!"));
    QCOMPARE(box.icon, QMessageBox::Information);
    QCOMPARE(box.caption, QStringLiteral("VarnokDataExporter"));
    const QString path = out.filePath(QStringLiteral("zones.xls"));
    QVERIFY(IsCompoundFile(path));
    QVERIFY(FileContains(path, "Valley Zone"));
    // The fixture sets no group lists, so this text has to come from the workbook's own headings
    // and not from the codeplug.
    QVERIFY(FileContains(path, "RX Group Lists"));
  }

  void listsCancelledWritesNothing() {
    QTemporaryDir in, out;
    QString codeplug = WriteCodeplug(in, QStringLiteral("club.rdt"), ZoneCodeplug());
    std::vector<FileDialogSeen> dialogs;
    BoxSeen box;
    LoadAndExportLists(codeplug, {QString(), QString()}, &dialogs, &box);
    QCOMPARE(dialogs.size(), std::size_t{1});
    QVERIFY(!box.shown);
    QVERIFY(QDir(out.path()).entryList(QDir::Files).isEmpty());
    // The dialog starts beside the codeplug, so a workbook saved despite the cancel would most
    // likely land here; the codeplug must be the only file.
    QCOMPARE(QDir(in.path()).entryList(QDir::Files), QStringList{"club.rdt"});
  }

  void listsUnwritable() {
    if (!QFileInfo(kUnwritable).isDir()) QSKIP("no unwritable folder on this system");
    QTemporaryDir in;
    QString codeplug = WriteCodeplug(in, QStringLiteral("club.rdt"), ZoneCodeplug());
    std::vector<FileDialogSeen> dialogs;
    BoxSeen box;
    LoadAndExportLists(codeplug, {kUnwritable, QStringLiteral("l.xls")}, &dialogs, &box);
    QCOMPARE(box.text, QStringLiteral("Failed to write the Lists workbook; zones, scan lists and "
                                      "group lists were not exported."));
    QCOMPARE(box.icon, QMessageBox::Critical);
  }

  // Both dialogs get the same path. The contacts are saved first and the channels second, so the
  // channels workbook must replace the contacts one, and the export still counts as a success.
  void samePathTwiceKeepsChannels() {
    QTemporaryDir in, out;
    QString codeplug = WriteCodeplug(in, QStringLiteral("club.rdt"), Handheld(2, 2));
    std::vector<FileDialogSeen> dialogs;
    BoxSeen box;
    LoadAndExport(
        codeplug,
        {{out.path(), QStringLiteral("both.xls")}, {out.path(), QStringLiteral("both.xls")}},
        &dialogs, &box);
    QCOMPARE(box.text, kAllExported);
    QString path = out.filePath(QStringLiteral("both.xls"));
    QVERIFY(FileContains(path, "Channel 1"));
    // Together with the check above, this tells replacing from appending or from keeping the first
    // file.
    QVERIFY(!FileContains(path, "Contact 1"));
  }
};

// Constructed before main runs, which adds the class to the list that main walks. The test object
// itself is made later by the lambda, when the application object exists. The name is the one
// matched against the command line.
static RegisterGuiTest registration("ExportCommandTest", [] { return new ExportCommandTest; });

#include "export_command_test.moc"
