// The program's main window on the Win32 layer, driven as a user would under Wine: start-up
// state, ending it, About through the system menu, the open command and the export command
// with their dialogs and boxes.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <vector>

#include "app/main_dialog.h"
#include "app/resources/exporter_resources.h"
#include "base/utf8.h"
#include "platform/win_app.h"
#include "tests/support/window_texts.h"
#include "tests/win32/ui_driver.h"
#include "tools/rdt_builder.h"

namespace {

namespace fs = std::filesystem;

// WaitForDialog compares whole titles, so this must equal the window's caption character for
// character; one difference makes Run report that the main window did not come up.
const std::wstring kMainTitle = L"Varnok Data Exporter - by the VarnokDataExporter authors";
// The caption the tests expect on message boxes. The boxes share it, so AcceptBox has to see one
// box gone before a later search for the same title can mean a new one.
const std::wstring kBoxTitle = L"VarnokDataExporter";
const std::wstring kNoCodeplug = L"(No Codeplug yet loaded.)";
const std::wstring kLoaded = L"Successfully loaded Codeplug!";
const std::wstring kContactsTitle =
    L"Export Contact Information as an Excel Workbook for CPS 3.x Import...";
const std::wstring kChannelsTitle =
    L"Export Channel Information as an Excel Workbook for CPS 3.x Import...";
// Control ids inside the main window, used with GetDlgItem through ui::Click and ui::ItemText;
// they must match the ids the dialog is built with.
constexpr int kOpenButton = 1000;
constexpr int kExportButton = 1001;
constexpr int kStatus = 1002;

// Copies UTF-16 units one for one into wchar_t. This relies on wchar_t being 16 bits wide, as it
// is on Windows; a surrogate pair simply stays two units.
std::wstring Wide(const char* utf8) {
  const std::u16string units = Utf8ToUtf16Text(utf8);
  return std::wstring(units.begin(), units.end());
}

// Keeps the order of the array, because the result is compared element by element with what
// ui::ControlTexts reads from the window.
template <std::size_t n>
std::vector<std::wstring> Wide(const std::array<const char*, n>& texts) {
  std::vector<std::wstring> wide;
  for (const char* text : texts) wide.push_back(Wide(text));
  return wide;
}

// Goes through u8string so that the bytes are UTF-8 whatever the system's code page is. In C++20
// that yields char8_t, hence the copy into a plain std::string.
std::string Utf8(const fs::path& path) {
  std::u8string text = path.u8string();
  return std::string(text.begin(), text.end());
}

// A fresh folder whose name is outside Latin-1, so paths must survive as UTF-16.
fs::path FreshFolder(const std::wstring& name) {
  fs::path folder = fs::temp_directory_path() / (L"varnok-\u0424\u0443\u043D\u043A-" + name);
  // Leftovers of an earlier run would satisfy the later checks that a workbook exists, so the
  // folder is emptied before it is made again.
  fs::remove_all(folder);
  fs::create_directories(folder);
  return folder;
}

// Builds a small radio description with predictable content: Handheld(3, 2) has contacts C0 to C2
// with ids 3100000 to 3100002, and channels Ch0 and Ch1. The name, id and counts come back in the
// status line that OpenShowsTheSummaryThenTheBox expects, so change both together.
rdt::Description Handheld(int contacts, int channels) {
  rdt::Description d;
  d.radioName = "HANDHELD \xC3\x84 \xD0\x9A";  // UTF-8: beyond Latin-1 too
  d.radioId = 123456;
  for (int i = 0; i < contacts; ++i) {
    d.contacts.push_back({static_cast<std::uint32_t>(3100000 + i), 0xC1, "C" + std::to_string(i)});
  }
  for (int i = 0; i < channels; ++i) {
    rdt::Channel channel;
    channel.name = "Ch" + std::to_string(i);
    d.channels.push_back(channel);
  }
  return d;
}

// A failed write is recorded as a test failure with the builder's message, but the path is
// returned all the same and the test goes on.
fs::path WriteCodeplug(const fs::path& folder, const std::wstring& name, int contacts,
                       int channels) {
  fs::path path = folder / name;
  std::string error;
  EXPECT_TRUE(rdt::WriteRdtFile(Utf8(path), Handheld(contacts, channels), &error)) << error;
  return path;
}

bool IsCompoundFile(const fs::path& path) {
  std::ifstream in(path, std::ios::binary);
  char head[8] = {};
  in.read(head, 8);
  return in && std::string(head, 8) == "\xD0\xCF\x11\xE0\xA1\xB1\x1A\xE1";
}

// What a message box showed and the status line while it was up.
struct BoxSeen {
  // Stays false when no box came up in time; the other members then keep their defaults, so a test
  // that compares the text fails instead of reading stale data.
  bool shown = false;
  std::wstring text;
  ui::BoxIcon icon = ui::BoxIcon::kNone;
  // Tells whether the program updates its status line before or after it shows the box; a
  // successful load and a rejected file differ in this.
  std::wstring statusWhileShown;
  bool ownedByMain = false;
};

// Waits for the next message box, records it and presses OK.
BoxSeen AcceptBox(ui::Window main, ui::Findings& f, int timeoutMs = 8000) {
  BoxSeen seen;
  ui::Window box = ui::WaitForDialog(kBoxTitle, timeoutMs);
  // A missing box is not noted as a finding here, since some tests expect none and check `shown`
  // themselves.
  if (box == nullptr) return seen;
  seen.shown = true;
  seen.text = ui::ItemText(box, ui::kBoxText);
  seen.icon = ui::MessageBoxIcon(box);
  // Everything is read before the click, because the program may go on to change the status line
  // once the box returns.
  seen.statusWhileShown = ui::ItemText(main, kStatus);
  seen.ownedByMain = ui::Owner(box) == main;
  ui::Click(box, 1);
  // Waiting here keeps the next WaitForDialog with the same title from finding this box again
  // while it is closing.
  f.Check(ui::WaitGone(box), "the box did not close");
  return seen;
}

// What a file dialog showed when it came up.
struct FileDialogSeen {
  bool shown = false;
  std::wstring title;
  std::wstring fileName;
  std::wstring okText;
  std::wstring folder;
};

// Answers the next file dialog titled `title`: the path typed, or cancel when it is empty.
FileDialogSeen AnswerFileDialog(const std::wstring& title, const fs::path& typed, ui::Findings& f) {
  FileDialogSeen seen;
  ui::Window dialog = ui::WaitForDialog(title);
  if (dialog == nullptr) return seen;
  // The fields are read before anything is typed, so they hold what the program proposed. Item 1
  // is the OK button, whose label the export dialogs change to "Export >".
  seen = {true, title, ui::FileNameField(dialog), ui::ItemText(dialog, 1),
          ui::FileDialogFolder(dialog)};
  // An empty path presses button 2, which is IDCANCEL; with a path, the name is typed and OK is
  // pressed.
  if (typed.empty()) {
    ui::Click(dialog, 2);
  } else {
    ui::ChooseFileName(dialog, typed.wstring());
  }
  f.Check(ui::WaitGone(dialog), "the file dialog stayed open");
  return seen;
}

// Shared base of the tests. Scripts run on a second thread and note problems in `findings`;
// TearDown turns those into test failures on the test's own thread, after RunScripted has joined
// the driver.
class MainWindowTest : public ::testing::Test {
 protected:
  void SetUp() override { AfxSetResourceTable(&ExporterResources()); }
  void TearDown() override {
    for (const std::string& failure : findings.failures) ADD_FAILURE() << failure;
  }

  // Runs a main window (with `atStart` opened once it is up) while `script` drives it; the
  // script gets the window and must end it.
  INT_PTR Run(const fs::path& atStart,
              const std::function<void(ui::Window, ui::Findings&)>& script) {
    // The application and the dialog are locals, so a test that calls Run several times gets a new
    // window with fresh state each time.
    CWinApp app;
    CMainDialog dialog;
    app.m_pMainWnd = &dialog;
    // With an empty path nothing is opened, and the window starts with the "No Codeplug" status.
    if (!atStart.empty()) dialog.OpenAtStart(Utf8(atStart));
    INT_PTR result = 0;
    // DoModal blocks this thread until the script ends the window. `result` is written here and
    // read after RunScripted returns, so it needs no lock.
    ui::RunScripted([&] { result = dialog.DoModal(); },
                    [&](ui::Findings& f) {
                      ui::Window main = ui::WaitForDialog(kMainTitle);
                      f.Check(main != nullptr, "the main window did not come up");
                      // Without a window the script is skipped, since its calls would have nothing
                      // to act on; RunScripted then cancels whatever is still open.
                      if (main) script(main, f);
                    },
                    findings);
    return result;
  }

  // Runs a main window with `codeplug` opened at start and the loaded box accepted.
  INT_PTR RunLoaded(const fs::path& codeplug,
                    const std::function<void(ui::Window, ui::Findings&)>& script) {
    // The load at start raises a modal box over the main window, so it has to be accepted before
    // the script can use the buttons. A wrong or missing box is noted, yet the script still runs
    // and can end the window.
    return Run(codeplug, [&](ui::Window main, ui::Findings& f) {
      BoxSeen loaded = AcceptBox(main, f);
      f.Check(loaded.text == kLoaded, "the codeplug given at start did not load");
      script(main, f);
    });
  }

  ui::Findings findings;
};

// The values are gathered while the window lives and compared after Run returns, when the
// expectations run on the test's own thread.
TEST_F(MainWindowTest, StartsWithItsStatusFocusAndSystemMenu) {
  std::wstring status;
  int focus = 0;
  std::vector<std::pair<unsigned, std::wstring>> menu;
  INT_PTR result = Run({}, [&](ui::Window main, ui::Findings& f) {
    status = ui::ItemText(main, kStatus);
    focus = ui::FocusedId();
    menu = ui::SystemMenuItems(main);
    ui::PressKey(main, ui::kEnter);  // Exit is the default button
    f.Check(ui::WaitGone(main), "Enter did not end the window");
  });
  EXPECT_EQ(result, IDOK);
  EXPECT_EQ(status, kNoCodeplug);
  EXPECT_EQ(focus, IDOK);
  // An assertion that stops the test, because the next lines index size() - 2 and call back(),
  // which need at least two entries.
  ASSERT_GE(menu.size(), 2u);
  // A separator reports id 0, so this checks that a dividing line stands directly above the About
  // entry.
  EXPECT_EQ(menu[menu.size() - 2].first, 0u);
  EXPECT_EQ(menu.back(),
            (std::pair<unsigned, std::wstring>{0x10, L"&About VarnokDataExporter..."}));
}

// Every fixed text of the main window and the About box shows as written.
TEST_F(MainWindowTest, EveryFixedTextShowsAsWritten) {
  std::wstring mainCaption, aboutCaption;
  std::vector<std::wstring> mainTexts, aboutTexts;
  Run({}, [&](ui::Window main, ui::Findings& f) {
    mainCaption = ui::Title(main);
    mainTexts = ui::ControlTexts(main);
    ui::SysCommand(main, 0x10);
    ui::Window about = ui::WaitForDialog(Wide(window_texts::kAboutCaption));
    f.Check(about != nullptr, "the About box did not come up");
    if (about) {
      aboutCaption = ui::Title(about);
      aboutTexts = ui::ControlTexts(about);
      ui::Click(about, 1);
      f.Check(ui::WaitGone(about), "OK did not close the About box");
    }
    ui::PressKey(main, ui::kEscape);
    f.Check(ui::WaitGone(main), "the window did not end");
  });
  EXPECT_EQ(mainCaption, Wide(window_texts::kMainCaption));
  // Comparing whole vectors checks count and order too, so an added, lost or moved control fails
  // as surely as a changed text.
  EXPECT_EQ(mainTexts, Wide(window_texts::kMainControls));
  EXPECT_EQ(aboutCaption, Wide(window_texts::kAboutCaption));
  EXPECT_EQ(aboutTexts, Wide(window_texts::kAboutControls));
}

// Both ways must return IDCANCEL from DoModal, unlike Enter on the default button, which gives
// IDOK.
TEST_F(MainWindowTest, EscapeAndTheCloseBoxEndIt) {
  const std::function<void(ui::Window)> ways[] = {
      [](ui::Window main) { ui::PressKey(main, ui::kEscape); },
      [](ui::Window main) { ui::SysCommand(main, SC_CLOSE); },
  };
  for (const auto& end : ways) {
    INT_PTR result = Run({}, [&](ui::Window main, ui::Findings& f) {
      end(main);
      f.Check(ui::WaitGone(main), "the window did not end");
    });
    EXPECT_EQ(result, IDCANCEL);
  }
}

// Checks the box's owner as well as its presence: an owned box stays above the main window. The
// status line must read the same after the box has closed.
TEST_F(MainWindowTest, AboutBoxFromTheSystemMenu) {
  bool aboutShown = false;
  bool owned = false;
  std::wstring statusAfter;
  Run({}, [&](ui::Window main, ui::Findings& f) {
    ui::SysCommand(main, 0x10);
    ui::Window about = ui::WaitForDialog(L"About VarnokDataExporter");
    aboutShown = about != nullptr;
    if (about) {
      owned = ui::Owner(about) == main;
      ui::Click(about, 1);
      f.Check(ui::WaitGone(about), "OK did not close the About box");
    }
    statusAfter = ui::ItemText(main, kStatus);
    ui::PressKey(main, ui::kEscape);
    f.Check(ui::WaitGone(main), "the window did not end");
  });
  EXPECT_TRUE(aboutShown);
  EXPECT_TRUE(owned);
  EXPECT_EQ(statusAfter, kNoCodeplug);
}

TEST_F(MainWindowTest, F1OpensTheAboutBox) {
  bool aboutShown = false;
  Run({}, [&](ui::Window main, ui::Findings& f) {
    // Uses real keyboard input instead of a posted message, so that F1 takes the same way through
    // the system as a user's key press.
    ui::TypeKey(main, ui::kF1);
    ui::Window about = ui::WaitForDialog(L"About VarnokDataExporter", 3000);
    aboutShown = about != nullptr;
    if (about) {
      ui::PressKey(about, ui::kEscape);
      f.Check(ui::WaitGone(about), "Escape did not close the About box");
    }
    ui::PressKey(main, ui::kEscape);
    f.Check(ui::WaitGone(main), "the window did not end");
  });
  EXPECT_TRUE(aboutShown);
}

TEST_F(MainWindowTest, ShiftF10AndTheMenuKeyOpenTheSystemMenu) {
  struct Case {
    int key;
    bool shift;
  };
  for (const Case c : {Case{ui::kF10, true}, Case{ui::kMenuKey, false}}) {
    bool opened = false;
    Run({}, [&](ui::Window main, ui::Findings& f) {
      ui::TypeKey(main, c.key, c.shift);
      // The menu must be seen open before it is cancelled; a cancel that came first would leave
      // the menu up and holding the keyboard.
      opened = ui::WaitForPopupMenu();
      ui::CancelMenu(main);
      // The false asks for the opposite wait, until no popup menu is visible, so that the Escape
      // below is meant for the window and not for the menu.
      f.Check(ui::WaitForPopupMenu(3000, false), "the menu did not close");
      // Under load the menu's own handling can still swallow the first Escape after it has
      // closed; what this case checks is the menu, so the window may take a second one.
      bool gone = false;
      for (int attempt = 0; attempt < 3 && !gone; ++attempt) {
        ui::PressKey(main, ui::kEscape);
        gone = ui::WaitGone(main, 3000);
      }
      f.Check(gone, "the window did not end");
    });
    EXPECT_TRUE(opened) << "key " << c.key;
  }
}

TEST_F(MainWindowTest, OpenShowsTheSummaryThenTheBox) {
  fs::path folder = FreshFolder(L"open");
  fs::path codeplug = WriteCodeplug(folder, L"club.2015.rdt", 3, 2);
  FileDialogSeen open;
  BoxSeen box;
  Run({}, [&](ui::Window main, ui::Findings& f) {
    // Click posts its message and returns at once; the file dialog then runs modally on the
    // window's thread while this thread goes on to answer it.
    ui::Click(main, kOpenButton);
    open = AnswerFileDialog(L"Open Radio Data File...", codeplug, f);
    box = AcceptBox(main, f);
    ui::PressKey(main, ui::kEscape);
    f.Check(ui::WaitGone(main), "the window did not end");
  });
  EXPECT_TRUE(open.shown);
  EXPECT_EQ(open.fileName, L"*.*");
  EXPECT_EQ(box.text, kLoaded);
  EXPECT_EQ(box.icon, ui::BoxIcon::kExclamation);
  EXPECT_TRUE(box.ownedByMain);
  // The counts are those given to WriteCodeplug, and the name is the UTF-8 of Handheld shown as
  // UTF-16. Reading this while the box is up proves that the status line is set first.
  EXPECT_EQ(box.statusWhileShown,
            L"Radio Name: HANDHELD \u00C4 \u041A, ID: 123456, 3 Contacts, 2 Channels.");
}

TEST_F(MainWindowTest, RejectedFileShowsTheBoxBeforeTheStatus) {
  fs::path folder = FreshFolder(L"junk");
  fs::path junk = folder / L"junk.rdt";
  // A thousand equal bytes form a file that exists and can be read but is no codeplug, so the
  // parser is what must refuse it, not the file dialog.
  std::ofstream(junk, std::ios::binary) << std::string(1000, 'x');
  BoxSeen box;
  std::wstring statusAfter;
  Run({}, [&](ui::Window main, ui::Findings& f) {
    ui::Click(main, kOpenButton);
    AnswerFileDialog(L"Open Radio Data File...", junk, f);
    box = AcceptBox(main, f);
    statusAfter = ui::ItemText(main, kStatus);
    ui::PressKey(main, ui::kEscape);
    f.Check(ui::WaitGone(main), "the window did not end");
  });
  EXPECT_EQ(box.text, L"Failed to load Codeplug; the specified file is invalid.");
  EXPECT_EQ(box.icon, ui::BoxIcon::kExclamation);
  // The order is the reverse of a successful load: the old status is still there behind the box
  // and changes after the box is accepted.
  EXPECT_EQ(box.statusWhileShown, kNoCodeplug);
  EXPECT_EQ(statusAfter, L" - - Invalid Codeplug file - -");
}

TEST_F(MainWindowTest, CancelledOpenChangesNothing) {
  BoxSeen box;
  std::wstring statusAfter;
  Run({}, [&](ui::Window main, ui::Findings& f) {
    ui::Click(main, kOpenButton);
    f.Check(AnswerFileDialog(L"Open Radio Data File...", {}, f).shown, "no open dialog");
    // No box is expected, so a passing run waits out the whole timeout; one second keeps that cost
    // small.
    box = AcceptBox(main, f, 1000);
    statusAfter = ui::ItemText(main, kStatus);
    ui::PressKey(main, ui::kEscape);
    f.Check(ui::WaitGone(main), "the window did not end");
  });
  EXPECT_FALSE(box.shown);
  EXPECT_EQ(statusAfter, kNoCodeplug);
}

TEST_F(MainWindowTest, ExportRefusesWithoutACodeplug) {
  BoxSeen box;
  Run({}, [&](ui::Window main, ui::Findings& f) {
    ui::Click(main, kExportButton);
    box = AcceptBox(main, f);
    ui::PressKey(main, ui::kEscape);
    f.Check(ui::WaitGone(main), "the window did not end");
  });
  // The carriage return is part of the message and is compared like any other character.
  EXPECT_EQ(box.text,
            L"Sorry, but you must first load a valid Codeplug before\rdata can be exported.");
  EXPECT_EQ(box.icon, ui::BoxIcon::kStop);
}

TEST_F(MainWindowTest, ExportWritesBothWorkbooksThroughItsDialogs) {
  fs::path folder = FreshFolder(L"export");
  fs::path codeplug = WriteCodeplug(folder, L"club.2015.rdt", 3, 2);
  FileDialogSeen contacts, channels;
  BoxSeen box;
  RunLoaded(codeplug, [&](ui::Window main, ui::Findings& f) {
    ui::Click(main, kExportButton);
    // The first path has its extension and the second has none, so that one run covers a name
    // taken as typed and one that is completed to mine-channels.xls.
    contacts = AnswerFileDialog(kContactsTitle, folder / L"mine-contacts.xls", f);
    channels = AnswerFileDialog(kChannelsTitle, folder / L"mine-channels", f);
    box = AcceptBox(main, f);
    ui::PressKey(main, ui::kEscape);
    f.Check(ui::WaitGone(main), "the window did not end");
  });
  // The proposed name drops the last extension alone: club.2015.rdt becomes club.2015 and then
  // club.2015-contacts.xls. Cutting at the first dot would lose the year.
  EXPECT_EQ(contacts.fileName, L"club.2015-contacts.xls");
  EXPECT_EQ(contacts.okText, L"Export >");
  EXPECT_EQ(channels.fileName, L"club.2015-channels.xls");
  EXPECT_EQ(channels.okText, L"Export >");
  // fs::equivalent asks whether both paths lead to the same folder, so a different spelling of the
  // path does not matter.
  EXPECT_TRUE(fs::equivalent(contacts.folder, folder)) << "starts beside the codeplug";
  EXPECT_TRUE(fs::equivalent(channels.folder, folder)) << "starts where the contacts went";
  EXPECT_EQ(box.text, L"All information successfully exported!");
  EXPECT_EQ(box.icon, ui::BoxIcon::kInformation);
  EXPECT_TRUE(IsCompoundFile(folder / L"mine-contacts.xls"));
  EXPECT_TRUE(IsCompoundFile(folder / L"mine-channels.xls"));  // the default extension
}

TEST_F(MainWindowTest, CancellingEndsTheExportSilently) {
  struct Case {
    bool cancelFirst;
    bool contactsWritten;
  };
  // Cancelling the first dialog leaves no workbook; cancelling the second keeps the contacts
  // workbook, because that one has been written even though the export ends early.
  for (const Case c : {Case{true, false}, Case{false, true}}) {
    fs::path folder = FreshFolder(L"cancel");
    fs::path codeplug = WriteCodeplug(folder, L"club.rdt", 3, 2);
    BoxSeen box;
    RunLoaded(codeplug, [&](ui::Window main, ui::Findings& f) {
      ui::Click(main, kExportButton);
      AnswerFileDialog(kContactsTitle, c.cancelFirst ? fs::path() : folder / L"c.xls", f);
      // After a cancelled first dialog no second one should come, so there is nothing to answer.
      if (!c.cancelFirst) AnswerFileDialog(kChannelsTitle, {}, f);
      box = AcceptBox(main, f, 1000);
      ui::PressKey(main, ui::kEscape);
      f.Check(ui::WaitGone(main), "the window did not end");
    });
    EXPECT_FALSE(box.shown) << c.cancelFirst;
    EXPECT_EQ(fs::exists(folder / L"c.xls"), c.contactsWritten);
  }
}

TEST_F(MainWindowTest, UnwritableWorkbooksAreReported) {
  struct Case {
    bool contactsFail;
    bool channelsFail;
    std::wstring text;
  };
  const Case cases[] = {
      {true, false, L"Failed to write the Contacts workbook; contacts were not exported."},
      {false, true, L"Failed to write the Channels workbook; channels were not exported."},
      {true, true,
       L"Failed to write the Contacts and the Channels workbooks; nothing was exported."},
  };
  for (const Case& c : cases) {
    // The pointer difference is the index of the case, 0 to 2, which gives each case its own
    // folder.
    fs::path folder = FreshFolder(L"unwritable-" + std::to_wstring(&c - cases));
    fs::path codeplug = WriteCodeplug(folder, L"club.rdt", 3, 2);
    // A read-only file is refused rather than replaced.
    fs::path locked = folder / L"locked.xls";
    // Known content lets the end of the case prove that the refused file was left untouched.
    std::ofstream(locked) << "keep";
    fs::permissions(locked,
                    fs::perms::owner_write | fs::perms::group_write | fs::perms::others_write,
                    fs::perm_options::remove);
    BoxSeen box;
    RunLoaded(codeplug, [&](ui::Window main, ui::Findings& f) {
      ui::Click(main, kExportButton);
      // The failing workbook is pointed at the locked file and the other at a new name; in the
      // third case both go to the locked file, which gives the combined message.
      AnswerFileDialog(kContactsTitle, c.contactsFail ? locked : folder / L"c.xls", f);
      AnswerFileDialog(kChannelsTitle, c.channelsFail ? locked : folder / L"h.xls", f);
      box = AcceptBox(main, f);
      ui::PressKey(main, ui::kEscape);
      f.Check(ui::WaitGone(main), "the window did not end");
    });
    EXPECT_EQ(box.text, c.text);
    EXPECT_EQ(box.icon, ui::BoxIcon::kStop);
    std::ifstream kept(locked);
    std::string content;
    kept >> content;
    EXPECT_EQ(content, "keep");
    kept.close();
    // Write access is given back so that FreshFolder can delete the folder on the next run;
    // Windows can refuse to delete a read-only file. The reader is closed first, as an open handle
    // can block a delete too.
    fs::permissions(locked, fs::perms::owner_write, fs::perm_options::add);
  }
}

TEST_F(MainWindowTest, AFileOnTheCommandLineOpensAtStart) {
  fs::path folder = FreshFolder(L"argument");
  std::string codeplug = Utf8(WriteCodeplug(folder, L"Funkger\u00E4t.rdt", 1, 1));
  // The arguments as Explorer's "Open with" gives them, and the --open form.
  const std::vector<std::string> forms[] = {{"VarnokDataExporter.exe", codeplug},
                                            {"VarnokDataExporter.exe", "--open", codeplug}};
  for (const auto& form : forms) {
    // Returning false from InitInstance ends AfxWinMain right after the arguments are parsed, so
    // no window opens and the parsed file name can be examined.
    struct App : CWinApp {
      bool InitInstance() override {
        ParseCommandLine(info);
        return false;
      }
      CCommandLineInfo info;
    } app;
    // The arguments need writable storage, because argv holds char* and the forms are const.
    // `copies` must not change once its pointers are taken.
    std::vector<std::string> copies = form;
    std::vector<char*> argv;
    for (std::string& arg : copies) argv.push_back(arg.data());
    // The terminating null follows the C convention for argv and is not counted: argc is
    // form.size(), so 2 or 3 here.
    argv.push_back(nullptr);
    EXPECT_EQ(AfxWinMain(static_cast<int>(form.size()), argv.data()), 0);
    EXPECT_EQ(app.info.m_strFileName, codeplug);
  }
}

}  // namespace
