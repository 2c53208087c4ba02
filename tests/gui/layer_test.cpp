// The platform layer's conversions: dialog units, the "|" filter notation, the application name
// and desktop identity, and the static-text prefix rule.
#include <QFile>
#include <QGuiApplication>
#include <QTest>

#include "platform/dialog_units.h"
#include "platform/file_filter.h"
#include "platform/qt/app_identity.h"
#include "platform/qt/qt_text.h"
#include "platform/win_app.h"
#include "tests/gui/gui_test_support.h"

// Checks plain conversion functions, mostly from tables of input and expected output, so no main
// window is opened. It still belongs with the window tests because the identity test needs the
// application object that main creates.
class LayerTest : public QObject {
  Q_OBJECT

 private slots:
  void dialogUnits_data() {
    QTest::addColumn<int>("du");
    QTest::addColumn<int>("baseX");
    QTest::addColumn<int>("baseY");
    QTest::addColumn<int>("x");
    QTest::addColumn<int>("y");
    // The classic base units 6 x 13 of an 8-point sans font.
    QTest::newRow("main window width/height") << 422 << 6 << 13 << 633 << 686;
    // Across, 55 * 6 / 4 = 82.5 gives 83; down, 55 * 13 / 8 = 89.375 gives 89. One unit is a
    // quarter of the base width or an eighth of the base height.
    QTest::newRow("button 55 x 20") << 55 << 6 << 13 << 83 << 89;
    // 2 * 5 / 4 = 2.5 must become 3, where cutting off would give 2; 2 * 13 / 8 = 3.25 becomes 3,
    // where rounding up throughout would give 4.
    QTest::newRow("halves round up") << 2 << 5 << 13 << 3 << 3;
    QTest::newRow("zero") << 0 << 7 << 15 << 0 << 0;
    QTest::newRow("wider font") << 67 << 7 << 16 << 117 << 134;
  }
  void dialogUnits() {
    QFETCH(int, du);
    QFETCH(int, baseX);
    QFETCH(int, baseY);
    QFETCH(int, x);
    QFETCH(int, y);
    DialogBaseUnits base{baseX, baseY};
    QCOMPARE(DialogXToPixels(du, base), x);
    QCOMPARE(DialogYToPixels(du, base), y);
  }

  void averageWidth_data() {
    QTest::addColumn<int>("width");
    QTest::addColumn<int>("average");
    // The widths are those of 52 characters together: 312 / 52 = 6, 286 / 52 = 5.5 and 281 / 52 =
    // 5.4, rounded to the nearest whole pixel.
    QTest::newRow("exact 6") << 312 << 6;
    QTest::newRow("5.5 rounds up") << 286 << 6;
    QTest::newRow("5.4 rounds down") << 281 << 5;
  }
  void averageWidth() {
    QFETCH(int, width);
    QFETCH(int, average);
    QCOMPARE(AverageCharWidth(width), average);
  }

  void filterNotation_data() {
    QTest::addColumn<QString>("text");
    QTest::addColumn<QStringList>("names");
    QTest::addColumn<QStringList>("patterns");
    // Only the bars separate; the blanks around them stay in both names and patterns. Trimming the
    // patterns is left to SplitPatterns.
    QTest::newRow("open codeplug") << "Radio Data Files (*.rdt) | *.rdt | All Files (*.*) | *.* ||"
                                   << QStringList{"Radio Data Files (*.rdt) ", " All Files (*.*) "}
                                   << QStringList{" *.rdt ", " *.* "};
    QTest::newRow("export workbook") << "XLS Files (*.xls+) | *.xls | All Files (*.*) | *.* ||"
                                     << QStringList{"XLS Files (*.xls+) ", " All Files (*.*) "}
                                     << QStringList{" *.xls ", " *.* "};
    // The empty name between the two bars ends the list, so the pair B after it is not read.
    QTest::newRow("|| ends the list") << "A|*.a||B|*.b|" << QStringList{"A"} << QStringList{"*.a"};
    // The end of the text closes the last pair just as a bar would.
    QTest::newRow("no closing ||")
        << "A|*.a|B|*.b" << QStringList{"A", "B"} << QStringList{"*.a", "*.b"};
    // B has no pattern to go with it, so names and patterns stay equal in number.
    QTest::newRow("name without pattern dropped")
        << "A|*.a|B" << QStringList{"A"} << QStringList{"*.a"};
    QTest::newRow("empty") << "" << QStringList{} << QStringList{};
  }
  void filterNotation() {
    QFETCH(QString, text);
    QFETCH(QStringList, names);
    QFETCH(QStringList, patterns);
    std::vector<FileFilter> filters = ParseFileFilter(text.toLatin1().constData());
    QStringList gotNames, gotPatterns;
    for (const FileFilter& filter : filters) {
      gotNames << QString::fromLatin1(filter.name.c_str());
      gotPatterns << QString::fromLatin1(filter.pattern.c_str());
    }
    QCOMPARE(gotNames, names);
    QCOMPARE(gotPatterns, patterns);
  }

  void patternsOfEntry() {
    std::vector<std::string> expected{"*.xls", "*.xlt"};
    QVERIFY(SplitPatterns(" *.xls ; *.xlt ") == expected);
    // Blank text gives no patterns at all, not a single empty one.
    QVERIFY(SplitPatterns("  ").empty());
  }

  void applicationName_data() {
    QTest::addColumn<QString>("path");
    QTest::addColumn<QString>("name");
    QTest::newRow("installed") << "/usr/bin/VarnokDataExporter"
                               << "VarnokDataExporter";
    // A backslash separates folders as a slash does, and the extension goes whatever its case.
    QTest::newRow("windows exe") << "C:\\Tools\\VarnokDataExporter.EXE"
                                 << "VarnokDataExporter";
    // With no backslash after the drive, the colon itself ends the part that is dropped.
    QTest::newRow("drive only") << "C:VarnokDataExporter.exe"
                                << "VarnokDataExporter";
    QTest::newRow("bare") << "VarnokDataExporter"
                          << "VarnokDataExporter";
    // Only what follows the last dot is the extension: "my.tool.bin" keeps "my.tool".
    QTest::newRow("two dots keep the first") << "/opt/my.tool.bin"
                                             << "my.tool";
  }
  void applicationName() {
    QFETCH(QString, path);
    QFETCH(QString, name);
    QCOMPARE(QString::fromStdString(AppNameFromPath(path.toStdString())), name);
  }

  // The window names the desktop entry the package installs, so that the desktop shows the
  // program's name and icon for it; the entry's file is checked against the same name.
  void applicationIdentity() {
    // One call sets both names checked below. They hold for the whole process, so the name given
    // here is the one the message box captions of the other tests expect.
    NameApplication("VarnokDataExporter");
    QCOMPARE(QGuiApplication::applicationName(), QString("VarnokDataExporter"));
    QCOMPARE(QGuiApplication::desktopFileName(), QString("varnok-data-exporter"));
    // The packaging folder is a string literal supplied by the build, joined to the slash at
    // compile time. Renaming the desktop file or the identity alone fails here.
    QVERIFY(QFile::exists(QStringLiteral(VARNOK_PACKAGING_DIR "/") +
                          QGuiApplication::desktopFileName() + ".desktop"));
  }

  void textConversion_data() {
    QTest::addColumn<QByteArray>("text");
    QTest::addColumn<QString>("shown");
    QTest::newRow("carriage return breaks") << QByteArray("before\rdata") << "before\ndata";
    // The pair must be taken as a unit; turning each carriage return into a break by itself would
    // leave two.
    QTest::newRow("CR LF is one break") << QByteArray("a\r\nb") << "a\nb";
    // Covers sequences of two and of four bytes; the last character lies outside the range of a
    // single QChar and takes two of them.
    QTest::newRow("UTF-8 beyond Latin-1")
        << QByteArray("Caf\xC3\xA9 \xD0\x9A \xF0\x9F\x93\xBB") << QString::fromUtf8("Café К 📻");
    // The lone byte E9 would open a longer UTF-8 sequence that never follows, so the text is not
    // valid UTF-8 and is read again as Latin-1, where E9 is é.
    QTest::newRow("bytes that are not UTF-8 read as Latin-1")
        << QByteArray("Caf\xE9") << QString::fromUtf8("Café");
  }
  void textConversion() {
    QFETCH(QByteArray, text);
    QFETCH(QString, shown);
    QCOMPARE(DisplayText(text.constData()), shown);
  }

  void staticTextPrefix_data() {
    QTest::addColumn<QString>("text");
    QTest::addColumn<QString>("shown");
    QTest::newRow("mnemonic mark dropped") << "&About"
                                           << "About";
    // A doubled mark stands for one real ampersand and must not be dropped like a single one.
    QTest::newRow("double ampersand") << "Tom && Jerry"
                                      << "Tom & Jerry";
    // No character follows for the mark to apply to, so it stays as text.
    QTest::newRow("trailing ampersand kept") << "A&"
                                             << "A&";
  }
  void staticTextPrefix() {
    QFETCH(QString, text);
    QFETCH(QString, shown);
    QCOMPARE(WithoutPrefix(text), shown);
  }
};

// Being static, the object can share its name with the one in another test file; its constructor
// adds the class to the list before main runs.
static RegisterGuiTest registration("LayerTest", [] { return new LayerTest; });

#include "layer_test.moc"
