// The file dialogs on their own: the OK caption of CExtendedFileDialog, results and paths, the
// filter's own patterns, and a folder that does not exist.
#include <QComboBox>
#include <QFile>
#include <QFileSystemModel>
#include <QTest>

#include "app/extended_file_dialog.h"
#include "tests/gui/gui_test_support.h"

namespace {

constexpr char kFilter[] = "XLS Files (*.xls+) | *.xls | All Files (*.*) | *.* ||";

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
      QTest::keyClick(types, Qt::Key_Down);
      second = model->nameFilters();
      window->reject();
    });
    QCOMPARE(static_cast<int>(dialog.DoModal()), IDCANCEL);
    QCOMPARE(first, QStringList{"*.xls"});
    QCOMPARE(second, QStringList{"*"});
  }

  void folderMustExist() {
    QTemporaryDir dir;
    BoxSeen warning;
    bool stillOpen = false;
    CFileDialog dialog(true, nullptr, nullptr, OFN_HIDEREADONLY | OFN_PATHMUSTEXIST, kFilter);
    OnNextModal<QFileDialog>(nullptr, [&](QFileDialog* window) {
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
