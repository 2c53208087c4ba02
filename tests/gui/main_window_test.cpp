// The main window: start-up state, tab order, the keys and commands that end it, the system menu
// with the About box, and the picture while minimised.
#include <QContextMenuEvent>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QPainter>
#include <QPushButton>
#include <QTest>

#include "app/resources/resource.h"
#include "platform/win_app.h"
#include "tests/gui/gui_test_support.h"
#include "tests/support/window_texts.h"

namespace {

// Looks the menu up by object name and gives null when the window has none. The tests compare the
// active popup with this result only after checking that a popup exists, so that two nulls cannot
// pass for an open menu.
QMenu* SystemMenu(QWidget* window) {
  return window->findChild<QMenu*>(QStringLiteral("systemMenu"));
}

// The About item of the system menu (the lists item comes after it).
QAction* AboutAction(QWidget* window) { return SystemMenuAction(window, QStringLiteral("&About")); }

// Searches at any depth and keeps picture labels too, unlike ControlTexts. Its caller only asks
// whether one text is among them, so extra entries do no harm.
QStringList LabelTexts(QWidget* window) {
  QStringList texts;
  for (QLabel* label : window->findChildren<QLabel*>()) texts << label->text();
  return texts;
}

// The texts of the window's controls in their order (the template's), pictures left out.
QStringList ControlTexts(QWidget* window) {
  QStringList texts;
  // Direct children alone are visited, so widgets nested inside a control add no texts. They come
  // in the order of Qt's child list, which raising or lowering a widget changes.
  for (QWidget* child : window->findChildren<QWidget*>(Qt::FindDirectChildrenOnly)) {
    if (auto* button = qobject_cast<QPushButton*>(child)) {
      texts << button->text();
    } else if (auto* edit = qobject_cast<QLineEdit*>(child)) {
      texts << edit->text();
    } else if (auto* label = qobject_cast<QLabel*>(child); label && label->pixmap().isNull()) {
      // A widget that is none of these three kinds, such as the menu, adds nothing, so the result
      // has fewer entries than the window has children.
      texts << label->text();
    }
  }
  return texts;
}

// The fixed texts as Qt shows them: a line break is "\n" there.
QString Shown(const char* text) { return QString::fromUtf8(text).replace(QLatin1Char('\r'), '\n'); }

// The table's length is deduced, so tables of different lengths can be passed. Each entry goes
// through the single-text overload: "a\rb" becomes "a\nb".
template <std::size_t n>
QStringList Shown(const std::array<const char*, n>& texts) {
  QStringList shown;
  for (const char* text : texts) shown << Shown(text);
  return shown;
}

}  // namespace

// Each test collects what it sees in locals while the window is open and checks them once the
// modal call has returned. A failing QVERIFY or QCOMPARE normally just returns from the function
// it stands in; inside the callback it would skip the call that ends the window and leave the
// modal loop running.
class MainWindowTest : public QObject {
  Q_OBJECT

 private slots:
  // Qt Test calls this before each test function and each data row, so a wait that ran out in one
  // does not count against the next.
  void init() { ResetModalDriver(); }
  // Runs after each row as well. A callback whose window did not come up in time fails the row
  // here, even when the row's own checks passed.
  void cleanup() { QVERIFY(!ModalDriverTimedOut()); }

  void startUpState() {
    QString status, caption;
    QWidget* focus = nullptr;
    QWidget* exitButton = nullptr;
    QStringList menu;
    RunMainWindow([&](QDialog* window) {
      status = StatusText(window);
      caption = window->windowTitle();
      focus = window->focusWidget();
      exitButton = ControlButton(window, IDOK);
      for (QAction* action : SystemMenu(window)->actions()) {
        // A separator is recorded as "---" so that its place in the menu can be compared like a
        // text.
        menu << (action->isSeparator() ? QStringLiteral("---") : action->text());
      }
      window->reject();
    });
    QCOMPARE(status, QStringLiteral("(No Codeplug yet loaded.)"));
    QVERIFY(caption.startsWith(QStringLiteral("Varnok Data Exporter")));
    // Checked before the focus comparison, because a missing button and a missing focus widget
    // would compare equal as nulls.
    QVERIFY(exitButton != nullptr);
    QCOMPARE(focus, exitButton);
    QVERIFY(menu.size() >= 4);
    QVERIFY(menu.contains(QStringLiteral("Mi&nimize")));
    QVERIFY(menu.contains(QStringLiteral("&Close\tAlt+F4")));
    // Compares the last three entries and leaves the number before them open: with 7 entries,
    // mid(4) takes entries 4, 5 and 6.
    QCOMPARE(menu.mid(menu.size() - 3),
             (QStringList{"---", QStringLiteral("&About VarnokDataExporter..."),
                          QStringLiteral("Export Zones and Lists...")}));
  }

  void tabOrderFollowsTemplate() {
    QStringList visited;
    RunMainWindow([&](QDialog* window) {
      window->activateWindow();
      for (int i = 0; i < 4; ++i) {
        // Read again in each round, because the Tab key sent below moves the focus and the next
        // key has to go to the new widget.
        QWidget* focus = window->focusWidget();
        visited << focus->objectName();
        QTest::keyClick(focus, Qt::Key_Tab);
      }
      // Four Tabs give five names: the starting control, three others, and this one, which must be
      // the starting control again for the cycle to close.
      visited << window->focusWidget()->objectName();
      window->reject();
    });
    QCOMPARE(visited,
             (QStringList{"control1", "control1000", "control1001", "control1002", "control1"}));
  }

  // The "how" tag picks the branch in endingTheWindow, and "result" is the code the modal call
  // must return. A tag without a branch of its own falls into the system menu branch there.
  void endingTheWindow_data() {
    QTest::addColumn<QString>("how");
    QTest::addColumn<int>("result");
    QTest::newRow("Enter on Exit") << "enter" << IDOK;
    QTest::newRow("Enter on the status line") << "enter-status" << IDOK;
    QTest::newRow("click Exit") << "click" << IDOK;
    QTest::newRow("Escape") << "escape" << IDCANCEL;
    QTest::newRow("close box") << "close" << IDCANCEL;
    QTest::newRow("system menu Close") << "menu-close" << IDCANCEL;
  }
  // Ends the window in the row's way from inside its modal loop and compares the code that comes
  // back.
  void endingTheWindow() {
    QFETCH(QString, how);
    QFETCH(int, result);
    INT_PTR ended = RunMainWindow([how](QDialog* window) {
      if (how == "enter") {
        QTest::keyClick(window->focusWidget(), Qt::Key_Return);
      } else if (how == "enter-status") {
        QWidget* status = window->findChild<QWidget*>(QStringLiteral("control1002"));
        // Moves the focus from the button to the line edit, so that Enter is tested from a control
        // that is not a button itself.
        status->setFocus();
        QTest::keyClick(status, Qt::Key_Return);
      } else if (how == "click") {
        QTest::mouseClick(ControlButton(window, IDOK), Qt::LeftButton);
      } else if (how == "escape") {
        QTest::keyClick(window->focusWidget(), Qt::Key_Escape);
      } else if (how == "close") {
        window->close();
      } else {
        for (QAction* action : SystemMenu(window)->actions()) {
          // Matched by its start because the item's text goes on with a tab and the shortcut.
          if (action->text().startsWith(QStringLiteral("&Close"))) action->trigger();
        }
      }
      // Still open means the way above did not end it.
      QTimer::singleShot(200, window, [window] {
        if (window->isVisible()) window->done(-7);
      });
    });
    // QCOMPARE wants both sides to have the same type, hence the cast from INT_PTR.
    QCOMPARE(static_cast<int>(ended), result);
  }

  // Every fixed text of the main window and the About box shows as written.
  void everyFixedTextShowsAsWritten() {
    QString mainCaption, aboutCaption;
    QStringList mainTexts, aboutTexts;
    RunMainWindow([&](QDialog* window) {
      mainCaption = window->windowTitle();
      mainTexts = ControlTexts(window);
      // Set up before the action is triggered, since the box runs its own modal loop and the
      // watcher has to act from inside it. The main window is passed as the exception because it
      // is a visible modal QDialog too and would match at once.
      OnNextModal<QDialog>(window, [&](QDialog* about) {
        aboutCaption = about->windowTitle();
        aboutTexts = ControlTexts(about);
        QTest::keyClick(about, Qt::Key_Escape);
      });
      AboutAction(window)->trigger();
      window->reject();
    });
    // The expected texts go through Shown because they may hold "\r" where the widgets hold "\n".
    QCOMPARE(mainCaption, Shown(window_texts::kMainCaption));
    QCOMPARE(mainTexts, Shown(window_texts::kMainControls));
    QCOMPARE(aboutCaption, Shown(window_texts::kAboutCaption));
    QCOMPARE(aboutTexts, Shown(window_texts::kAboutControls));
  }

  void aboutBoxFromAltSpace() {
    QString statusBefore, statusAfter, aboutCaption;
    QStringList aboutTexts;
    bool menuOpened = false;
    int aboutResult = 0;
    RunMainWindow([&](QDialog* window) {
      statusBefore = StatusText(window);
      QTest::keyClick(window->focusWidget(), Qt::Key_Space, Qt::AltModifier);
      auto* popup = qobject_cast<QMenu*>(QApplication::activePopupWidget());
      // Compares with the window's own menu, so another popup that happens to be open does not
      // count.
      menuOpened = popup != nullptr && popup == SystemMenu(window);
      OnNextModal<QDialog>(window, [&](QDialog* about) {
        aboutCaption = about->windowTitle();
        aboutTexts = LabelTexts(about);
        // Records the code the box finishes with. The variable lives outside RunMainWindow and so
        // outlasts the box; the connection has to be made before the click below, which finishes
        // it.
        QObject::connect(about, &QDialog::finished, [&](int r) { aboutResult = r; });
        QTest::mouseClick(ControlButton(about, IDOK), Qt::LeftButton);
      });
      if (popup != nullptr) QTest::keyClick(popup, Qt::Key_A);  // the About item's mnemonic
      statusAfter = StatusText(window);
      window->reject();
    });
    QVERIFY(menuOpened);
    QCOMPARE(aboutCaption, QStringLiteral("About VarnokDataExporter"));
    QVERIFY(aboutTexts.contains(QStringLiteral("VarnokDataExporter Version 1.00")));
    QCOMPARE(aboutResult, IDOK);
    // Opening and closing the box must leave the status line as it was.
    QCOMPARE(statusAfter, statusBefore);
  }

  void aboutBoxClosesWithEscape() {
    bool aboutShown = false;
    bool mainStillOpen = false;
    RunMainWindow([&](QDialog* window) {
      OnNextModal<QDialog>(window, [&](QDialog* about) {
        // The object name tells the About box from any other dialog that might come up.
        aboutShown = about->objectName() == QStringLiteral("dialog100");
        QTest::keyClick(about, Qt::Key_Escape);
      });
      AboutAction(window)->trigger();
      // Read before the main window is rejected: Escape has to close the box alone and leave the
      // window under it open.
      mainStillOpen = window->isVisible();
      window->reject();
    });
    QVERIFY(aboutShown);
    QVERIFY(mainStillOpen);
  }

  // Window managers keep Alt+Space; the context-menu keys open the same menu.
  void contextMenuKeysOpenSystemMenu_data() {
    // Key and modifiers are stored as plain int and cast back to Qt's types in the test.
    QTest::addColumn<int>("key");
    QTest::addColumn<int>("modifiers");
    QTest::newRow("Shift+F10") << int(Qt::Key_F10) << int(Qt::ShiftModifier);
    QTest::newRow("Menu") << int(Qt::Key_Menu) << int(Qt::NoModifier);
  }
  void contextMenuKeysOpenSystemMenu() {
    QFETCH(int, key);
    QFETCH(int, modifiers);
    bool opened = false;
    RunMainWindow([&](QDialog* window) {
      QTest::keyClick(window->focusWidget(), static_cast<Qt::Key>(key),
                      static_cast<Qt::KeyboardModifiers>(modifiers));
      QWidget* popup = QApplication::activePopupWidget();
      opened = popup != nullptr && popup == SystemMenu(window);
      // An open popup takes the keyboard and mouse input, so it is closed before the window is
      // ended.
      if (popup) popup->close();
      window->reject();
    });
    QVERIFY(opened);
  }

  // F1 opens the About box; the box is the main window's child, and its system menu offers no
  // Minimize and no minimise box (its template has none).
  void f1OpensTheAboutBoxAsAChildThatCannotBeMinimised() {
    // The starting values are the failing ones: true for what must be absent, false for what must
    // be present. If the callback does not run, each check below fails.
    bool aboutShown = false, childOfMain = false, minimizeOffered = true, minimiseBox = true;
    bool canClose = false;
    RunMainWindow([&](QDialog* window) {
      OnNextModal<QDialog>(window, [&](QDialog* about) {
        aboutShown = about->objectName() == QStringLiteral("dialog100");
        childOfMain = about->parentWidget() == window;
        QStringList items;
        // Separators add empty texts here, which the two lookups below do not mind.
        for (QAction* action : SystemMenu(about)->actions()) items << action->text();
        minimizeOffered = items.contains(QStringLiteral("Mi&nimize"));
        canClose = items.contains(QStringLiteral("&Close\tAlt+F4"));
        minimiseBox = (about->windowFlags() & Qt::WindowMinimizeButtonHint) != 0;
        QTest::keyClick(about, Qt::Key_Escape);
      });
      QTest::keyClick(window->focusWidget(), Qt::Key_F1);
      window->reject();
    });
    QVERIFY(aboutShown);
    QVERIFY(childOfMain);
    QVERIFY(!minimizeOffered);
    QVERIFY(canClose);
    QVERIFY(!minimiseBox);
  }

  void rightClickOnBackgroundOpensSystemMenu() {
    bool opened = false;
    RunMainWindow([&](QDialog* window) {
      // A point just inside the bottom right corner, where the test expects background and no
      // control: in a window of 300 by 200 it is (297, 197).
      QPoint background(window->width() - 3, window->height() - 3);
      QContextMenuEvent event(QContextMenuEvent::Mouse, background,
                              window->mapToGlobal(background));
      // Delivered directly and handled before the call returns, so the popup can be looked up in
      // the next statement.
      QApplication::sendEvent(window, &event);
      QWidget* popup = QApplication::activePopupWidget();
      opened = popup != nullptr && popup == SystemMenu(window);
      if (popup) popup->close();
      window->reject();
    });
    QVERIFY(opened);
  }

  void minimisedWindowShowsIconCentred() {
    QImage shown, expected;
    RunMainWindow([&](QDialog* window) {
      window->showMinimized();
      // The dialog's own painting, without its controls (a minimised window shows none).
      shown = QImage(window->size(), QImage::Format_RGB32);
      // Black first, so that a pixel the window leaves unpainted differs from the expected
      // background, unless that is black too.
      shown.fill(Qt::black);
      window->render(&shown, QPoint(), QRegion(), QWidget::DrawWindowBackground);
      expected = QImage(window->size(), QImage::Format_RGB32);
      expected.fill(window->palette().window().color());
      QPainter painter(&expected);
      // The icon is centred in a 32 by 32 square, and the + 1 rounds a half pixel up: a width of
      // 300 gives 269 / 2 = 134, a width of 301 gives 270 / 2 = 135.
      window->windowIcon().paint(
          &painter, QRect((window->width() - 32 + 1) / 2, (window->height() - 32 + 1) / 2, 32, 32));
      painter.end();
      window->reject();
    });
    // Two null images compare equal, so without this check the test would pass when the callback
    // had not run.
    QVERIFY(!shown.isNull());
    QCOMPARE(shown, expected);
  }

  void initInstanceRunsTheWindowAndEnds() {
    CWinApp* app = AfxGetApp();
    bool mainWindowSet = false;
    // No window is excepted, as the main window itself is awaited. The watcher has to exist before
    // InitInstance, which does not return until the window has ended.
    OnNextModal<QDialog>(nullptr, [&](QDialog* window) {
      mainWindowSet = AfxGetMainWnd() != nullptr;
      window->reject();
    });
    QCOMPARE(app->InitInstance(), false);
    QVERIFY(mainWindowSet);
    // The pointer must be cleared once the window has ended, so that later code does not find a
    // window that is gone.
    QVERIFY(AfxGetMainWnd() == nullptr);
  }
};

// The initialiser runs before main, so it hands over a factory rather than a finished test object.
static RegisterGuiTest registration("MainWindowTest", [] { return new MainWindowTest; });

#include "main_window_test.moc"
