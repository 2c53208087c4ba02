// The file dialogs on their own: the OK caption of CExtendedFileDialog, results and paths, the
// filter's own patterns, and a folder that does not exist.
#include <sys/inotify.h>
#include <unistd.h>

#include <QComboBox>
#include <QFile>
#include <QFileSystemModel>
#include <QTest>

#include "app/extended_file_dialog.h"
#include "tests/gui/gui_test_support.h"

namespace {

// Runs the file dialog classes without a main window. Each test registers a handler with
// OnNextModal first, because DoModal blocks until the dialog ends; the handler then plays the
// user, notes what it needs in locals of the test and closes the dialog itself. The checks come
// after DoModal, when result and path are final. OpenedFiles serves the listing test alone,
// turning queued inotify events into a sorted list of file names.
constexpr char kFilter[] = "XLS Files (*.xls+) | *.xls | All Files (*.*) | *.* ||";

// The names of the files in a watched folder that were opened or read since the watch began.
QStringList OpenedFiles(int inotifyFd) {
  QStringList names;
  alignas(inotify_event) char buffer[4096];
  for (;;) {
    // The descriptor is non-blocking, so read returns -1 once the queue is drained and the loop
    // ends; on a blocking one it would wait here for ever.
    const ssize_t n = read(inotifyFd, buffer, sizeof buffer);
    if (n <= 0) break;
    for (ssize_t at = 0; at < n;) {
      const auto* event = reinterpret_cast<const inotify_event*>(buffer + at);
      // Listing opens the folder itself, and that is allowed: such events carry no name or have
      // the IN_ISDIR flag, and are left out.
      if (event->len > 0 && (event->mask & IN_ISDIR) == 0)
        names << QString::fromLocal8Bit(event->name);
      // Events vary in length: a 16-byte header followed by `len` bytes of padded name. For
      // club.rdt the name takes 16 bytes, so the next event begins 32 bytes on.
      at += static_cast<ssize_t>(sizeof(inotify_event) + event->len);
    }
  }
  names.removeDuplicates();
  names.sort();
  return names;
}

}  // namespace

class FileDialogTest : public QObject {
  Q_OBJECT

 private slots:
  void init() { ResetModalDriver(); }
  void cleanup() { QVERIFY(!ModalDriverTimedOut()); }

  void okCaption_data() {
    QTest::addColumn<QString>("caption");  // empty: never set
    QTest::addColumn<bool>("accept");
    QTest::addColumn<QString>("shown");
    QTest::addColumn<int>("result");
    QTest::newRow("never set, accepted") << QString() << true << "{Default}" << IDOK;
    QTest::newRow("Export >, accepted") << "Export >" << true << "Export >" << IDOK;
    QTest::newRow("Export >, cancelled") << "Export >" << false << "Export >" << IDCANCEL;
  }
  void okCaption() {
    QFETCH(QString, caption);
    QFETCH(bool, accept);
    QFETCH(QString, shown);
    QFETCH(int, result);
    QTemporaryDir dir;
    CExtendedFileDialog dialog(true, ".xls", "proposed.xls", OFN_HIDEREADONLY | OFN_PATHMUSTEXIST,
                               kFilter);
    if (!caption.isEmpty()) dialog.m_strOkCaption = caption.toStdString();
    FileDialogSeen seen;
    OnNextModal<QFileDialog>(nullptr, [&](QFileDialog* window) {
      seen = Describe(window);
      if (accept) {
        ChooseFile(window, dir.path(), QStringLiteral("new.xls"));
      } else {
        window->reject();
      }
    });
    INT_PTR ended = dialog.DoModal();
    QCOMPARE(seen.acceptText, shown);
    QCOMPARE(seen.fileName, QStringLiteral("proposed.xls"));
    QCOMPARE(static_cast<int>(ended), result);
    if (accept) {
      QCOMPARE(QString::fromStdString(dialog.GetPathName()),
               dir.filePath(QStringLiteral("new.xls")));
    }
  }

  // The entries' own patterns decide what is listed, not the text inside their names.
  void filterPatterns() {
    QStringList first, second;
    CFileDialog dialog(true, nullptr, nullptr, OFN_HIDEREADONLY, kFilter);
    OnNextModal<QFileDialog>(nullptr, [&](QFileDialog* window) {
      auto* model = window->findChild<QFileSystemModel*>();
      first = model->nameFilters();
      auto* types = window->findChild<QComboBox*>(QStringLiteral("fileTypeCombo"));
      // Down moves from the XLS entry to All Files, whose *.* reaches the model as * and so also
      // matches names without a dot.
      QTest::keyClick(types, Qt::Key_Down);
      second = model->nameFilters();
      window->reject();
    });
    QCOMPARE(static_cast<int>(dialog.DoModal()), IDCANCEL);
    QCOMPARE(first, QStringList{"*.xls"});
    QCOMPARE(second, QStringList{"*"});
  }

  // Listing a folder asks for every entry's icon and type; neither may open the file, or a file
  // such as /proc/kmsg, whose read blocks, freezes the dialog. inotify sees every open.
  void listingAFolderOpensNoneOfItsFiles() {
    QTemporaryDir dir;
    // These tempt a type lookup to read content: noext has no extension to judge by, and
    // picture.png starts with a PNG signature.
    const QStringList files = {"club.rdt", "noext", "picture.png", "script.sh"};
    for (const QString& name : files) {
      QFile file(dir.filePath(name));
      QVERIFY(file.open(QIODevice::WriteOnly));
      file.write(name == "picture.png" ? "\x89PNG\r\n\x1a\n" : "#!/bin/sh\necho hello\n");
    }
    QVERIFY(QDir(dir.path()).mkdir("sub"));
    // The watch starts after the files were written, so the test's own opens are not counted.
    const int watch = inotify_init1(IN_NONBLOCK | IN_CLOEXEC);
    QVERIFY(watch >= 0);
    QVERIFY(inotify_add_watch(watch, QFile::encodeName(dir.path()).constData(),
                              IN_OPEN | IN_ACCESS) >= 0);

    CFileDialog dialog(true, nullptr, nullptr, OFN_HIDEREADONLY, "All Files (*.*) | *.* ||");
    QStringList listed, types;
    OnNextModal<QFileDialog>(nullptr, [&](QFileDialog* window) {
      window->setDirectory(dir.path());
      auto* model = window->findChild<QFileSystemModel*>();
      const QModelIndex folder = model->index(dir.path());
      // The model fills in the background. Polling stops at five rows, the four files and sub, or
      // after ten seconds, in which case the comparison of names below fails.
      QDeadlineTimer deadline(10000);
      while (model->rowCount(folder) < 5 && !deadline.hasExpired()) QTest::qWait(20);
      for (int row = 0; row < model->rowCount(folder); ++row) {
        listed << model->index(row, 0, folder).data().toString();
        // The icon is thrown away; asking for it is what could make the model look into the file.
        model->index(row, 0, folder).data(Qt::DecorationRole);
        types << model->index(row, 2, folder).data().toString();
      }
      QTest::qWait(300);  // the model's background thread fetches what was asked for
      window->reject();
    });
    QCOMPARE(static_cast<int>(dialog.DoModal()), IDCANCEL);
    const QStringList opened = OpenedFiles(watch);
    close(watch);
    listed.sort();
    QCOMPARE(listed, (QStringList{"club.rdt", "noext", "picture.png", "script.sh", "sub"}));
    // Finding Folder among the types shows that the type column was really filled in, so an empty
    // `opened` means something.
    QVERIFY2(types.contains("Folder"), qPrintable(types.join(", ")));
    QCOMPARE(opened, QStringList{});
  }

  void folderMustExist() {
    QTemporaryDir dir;
    BoxSeen warning;
    bool stillOpen = false;
    CFileDialog dialog(true, nullptr, nullptr, OFN_HIDEREADONLY | OFN_PATHMUSTEXIST, kFilter);
    OnNextModal<QFileDialog>(nullptr, [&](QFileDialog* window) {
      // Queued before the name is entered, because the warning box is modal and appears while
      // ChooseFile is still running.
      AcceptNextBox(window, &warning);
      ChooseFile(window, dir.path(), QStringLiteral("no-such-folder/out.xls"));
      stillOpen = window->isVisible();
      window->reject();
    });
    QCOMPARE(static_cast<int>(dialog.DoModal()), IDCANCEL);
    QVERIFY(warning.shown);
    QVERIFY(warning.text.contains(QStringLiteral("Path does not exist")));
    QVERIFY(stillOpen);
  }

  void typedWildcardFilters() {
    QStringList filters;
    bool stillOpen = false;
    CFileDialog dialog(true, nullptr, "*.*", OFN_HIDEREADONLY, kFilter);
    OnNextModal<QFileDialog>(nullptr, [&](QFileDialog* window) {
      ChooseFile(window, QDir::tempPath(), QStringLiteral("*.rdt"));
      // A typed wildcard narrows the listing instead of naming a file, so the dialog must survive
      // the choice; this has to be read before reject hides the window.
      stillOpen = window->isVisible();
      filters = window->findChild<QFileSystemModel*>()->nameFilters();
      window->reject();
    });
    QCOMPARE(static_cast<int>(dialog.DoModal()), IDCANCEL);
    QVERIFY(stillOpen);
    QCOMPARE(filters, QStringList{"*.rdt"});
  }
};

static RegisterGuiTest registration("FileDialogTest", [] { return new FileDialogTest; });

#include "file_dialog_test.moc"
