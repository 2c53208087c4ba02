// The Win32 layer with small dialogs of its own, driven from a second thread: templates shown by
// the system's dialog manager, keys, the system menu, message boxes, the common file dialog and
// the icon of the minimised window.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>

#include "app/extended_file_dialog.h"
#include "platform/dialog.h"
#include "platform/message_box.h"
#include "platform/resources.h"
#include "platform/system_menu.h"
#include "platform/win32/resource_images.h"
#include "platform/win32/wnd_impl.h"
#include "tests/win32/ui_driver.h"

namespace {

constexpr int kTestDialog = 500;
constexpr int kTestAbout = 501;
constexpr int kHelloButton = 1000;
constexpr int kStatus = 1002;
constexpr int kIcon = 128;
constexpr int kLogo = 131;
// The low four bits are zero, so the value survives the 0xFFF0 mask in OnSysCommand, and it lies
// below the system's own SC_ commands, which start at 0xF000.
constexpr UINT kAboutCommand = 0x0010;

constexpr UINT kDialogStyle = DS_MODALFRAME | WS_POPUP | WS_CAPTION | WS_SYSMENU | WS_VISIBLE;

// The order matters: the first entry is also the first tab stop, where the test expects the focus.
// There is no IDCANCEL button, so Escape and closing have to cancel without one.
const DialogControl kTestControls[] = {
    {ControlKind::kDefPushButton, IDOK, "Close", 10, 80, 50, 14, WS_TABSTOP},
    {ControlKind::kPushButton, kHelloButton, "Say &Hello", 70, 80, 50, 14, WS_TABSTOP},
    {ControlKind::kEdit, kStatus, "", 10, 60, 150, 14, ES_READONLY | WS_BORDER | WS_TABSTOP},
    {ControlKind::kStaticText, IDC_STATIC, "Two\rlines", 80, 10, 80, 20, SS_SUNKEN},
    {ControlKind::kStaticBitmap, IDC_STATIC, "", 10, 10, 67, 31, 0, kLogo},
    {ControlKind::kStaticIcon, IDC_STATIC, "", 170, 10, 21, 20, 0, kIcon},
};
const DialogControl kAboutControls[] = {
    {ControlKind::kDefPushButton, IDOK, "OK", 40, 30, 50, 14, WS_TABSTOP},
};
// The About template leaves out WS_VISIBLE, yet the tests wait for that dialog to appear, so
// showing it is up to DoModal.
const DialogTemplate kTemplates[] = {
    {kTestDialog, "Layer Test Dialog", 200, 100, kDialogStyle, WS_EX_APPWINDOW, "MS Sans Serif", 8,
     kTestControls},
    {kTestAbout, "Layer Test About", 130, 50, kDialogStyle & ~WS_VISIBLE, 0, "MS Sans Serif", 8,
     kAboutControls},
};
// OnInitDialog loads this text by its number for the system menu, and the menu test expects it
// back with the ampersand in place.
const StringResource kStrings[] = {{101, "&About VarnokDataExporter..."}};
// Has static storage, so the address the fixture hands to AfxSetResourceTable stays valid through
// all the tests.
const ResourceTable kTable = {kTemplates, kStrings, {}, {}};

// A dialog like the program's main window: system menu item, icon, status text, a box.
class TestDialog : public CDialog {
 public:
  TestDialog() : CDialog(kTestDialog), m_hIcon(AfxLoadIcon(kIcon)) {}

  // Set by a test before DoModal; OnHello reads it when the button is pressed.
  UINT boxType = MB_OK;
  bool paintedIconic = false;

 protected:
  bool OnInitDialog() override {
    CDialog::OnInitDialog();
    if (CMenu* menu = GetSystemMenu(false)) {
      std::string about;
      AfxLoadString(101, about);
      menu->AppendMenu(MF_SEPARATOR);
      menu->AppendMenu(MF_STRING, kAboutCommand, about.c_str());
    }
    SetIcon(m_hIcon, ICON_BIG);
    SetIcon(m_hIcon, ICON_SMALL);
    SetDlgItemText(kStatus, "Gr\xC3\xBC\xC3\x9F Gott \xD0\x9A");  // UTF-8
    return true;
  }
  void OnSysCommand(UINT id, LPARAM lParam) override {
    if ((id & 0xFFF0) == kAboutCommand) {
      CDialog about(kTestAbout);
      about.DoModal();
    } else {
      CDialog::OnSysCommand(id, lParam);
    }
  }
  void OnPaint() override {
    if (IsIconic()) paintedIconic = true;
    CDialog::OnPaint();
  }
  HICON OnQueryDragIcon() override { return m_hIcon; }
  const CommandEntry* GetCommandMap() const override {
    static const CommandEntry kMap[] = {
        {kHelloButton, static_cast<Handler>(&TestDialog::OnHello)},
        {0, nullptr},
    };
    return kMap;
  }

 private:
  void OnHello() {
    // The status text changes only after the box has closed, which lets a test tell whether the
    // handler really waited.
    AfxMessageBox("Hello\rthere", boxType);
    SetDlgItemText(kStatus, "after the box");
  }

  HICON m_hIcon;
};

class LayerTest : public ::testing::Test {
 protected:
  // The table must be in place before a test body creates its first dialog, as the templates and
  // strings are looked up by number.
  void SetUp() override { AfxSetResourceTable(&kTable); }
  // The scripts only collect their failures; they become test failures here, on the test's own
  // thread, once the script has ended.
  void TearDown() override {
    for (const std::string& failure : findings.failures) ADD_FAILURE() << failure;
  }
  ui::Findings findings;
};

TEST_F(LayerTest, TemplateDialogShowsItsControlsAndEnterPressesTheDefaultButton) {
  INT_PTR result = 0;
  ui::RunScripted(
      [&] { result = TestDialog().DoModal(); },
      [](ui::Findings& f) {
        ui::Window dialog = ui::WaitForDialog(L"Layer Test Dialog");
        f.Check(dialog != nullptr, "the dialog did not come up");
        if (!dialog) return;
        f.Check(ui::ItemText(dialog, kStatus) == L"Gr\u00FC\u00DF Gott \u041A",
                "UTF-8 status text");
        f.Check(ui::ItemText(dialog, IDOK) == L"Close", "button text");
        f.Check(ui::FocusedId() == IDOK, "focus on the first tab stop");
        f.Check(ui::ShownBitmapSize(dialog) == std::pair{100, 50}, "bitmap 131 from the resources");
        ui::PressKey(dialog, ui::kEnter);
        f.Check(ui::WaitGone(dialog), "Enter did not close the dialog");
      },
      findings);
  EXPECT_EQ(result, IDOK);
}

TEST_F(LayerTest, EscapeAndTheCloseCommandCancel) {
  // Two ways to leave the dialog, by key and by system command. Each gets a fresh dialog and must
  // give the same result.
  const std::function<void(ui::Window)> ways[] = {
      [](ui::Window dialog) { ui::PressKey(dialog, ui::kEscape); },
      [](ui::Window dialog) { ui::SysCommand(dialog, SC_CLOSE); },
  };
  for (const auto& close : ways) {
    INT_PTR result = 0;
    ui::RunScripted([&] { result = TestDialog().DoModal(); },
                    [&](ui::Findings& f) {
                      ui::Window dialog = ui::WaitForDialog(L"Layer Test Dialog");
                      f.Check(dialog != nullptr, "the dialog did not come up");
                      if (!dialog) return;
                      close(dialog);
                      f.Check(ui::WaitGone(dialog), "the dialog stayed open");
                    },
                    findings);
    EXPECT_EQ(result, IDCANCEL);
  }
}

TEST_F(LayerTest, SystemMenuAboutItemAndStandardCommands) {
  TestDialog dialogObject;
  void* expectedIcon = AfxLoadIcon(kIcon)->big;
  // Filled by the script and examined after RunScripted returns, when the ordinary test assertions
  // can be used.
  std::vector<std::pair<unsigned, std::wstring>> items;
  ui::RunScripted([&] { dialogObject.DoModal(); },
                  [&](ui::Findings& f) {
                    ui::Window dialog = ui::WaitForDialog(L"Layer Test Dialog");
                    f.Check(dialog != nullptr, "the dialog did not come up");
                    if (!dialog) return;
                    items = ui::SystemMenuItems(dialog);
                    // This has to return while About is still open, since the script itself closes
                    // About further down.
                    ui::SysCommand(dialog, kAboutCommand);
                    ui::Window about = ui::WaitForDialog(L"Layer Test About");
                    f.Check(about != nullptr, "the About item opened nothing");
                    if (about) {
                      // Ownership keeps About in front of the dialog it was opened from.
                      f.Check(ui::Owner(about) == dialog, "About is owned by the dialog");
                      ui::PressKey(about, ui::kEscape);
                      f.Check(ui::WaitGone(about), "Escape did not close About");
                    }
                    f.Check(ui::IsVisible(dialog), "the dialog stays after About");
                    f.Check(ui::QueryDragIcon(dialog) == expectedIcon, "drag icon");
                    ui::SysCommand(dialog, SC_MINIMIZE);
                    // Minimising may take a moment, so this polls up to 100 times. WaitGone with a
                    // short limit serves as the pause, because the dialog is not expected to go
                    // away.
                    for (int i = 0; i < 100 && !ui::IsMinimised(dialog); ++i)
                      ui::WaitGone(dialog, 10);
                    f.Check(ui::IsMinimised(dialog), "SC_MINIMIZE got its default processing");
                    // Brings the dialog back before Escape is sent to it.
                    ui::SysCommand(dialog, SC_RESTORE);
                    ui::PressKey(dialog, ui::kEscape);
                    f.Check(ui::WaitGone(dialog), "the dialog stayed open");
                  },
                  findings);
  // An ASSERT, because the next lines index from the end of the list and would read outside a
  // shorter one.
  ASSERT_GE(items.size(), 3u);
  EXPECT_EQ(items[items.size() - 2].first, 0u);  // separator
  EXPECT_EQ(items.back(),
            (std::pair<unsigned, std::wstring>{kAboutCommand, L"&About VarnokDataExporter..."}));
  // Finding SC_CLOSE shows that the new entries were added to the standard menu rather than
  // replacing it.
  bool hasClose = false;
  for (const auto& item : items) hasClose = hasClose || item.first == SC_CLOSE;
  EXPECT_TRUE(hasClose);
}

TEST_F(LayerTest, MessageBoxesHaveTheProgramsNameAndTheIconOfTheirType) {
  struct Case {
    UINT type;
    ui::BoxIcon icon;
  };
  const Case cases[] = {
      {MB_OK, ui::BoxIcon::kExclamation},
      {MB_ICONSTOP, ui::BoxIcon::kStop},
      {MB_ICONINFORMATION, ui::BoxIcon::kInformation},
  };
  for (const Case& c : cases) {
    TestDialog dialogObject;
    dialogObject.boxType = c.type;
    ui::RunScripted([&] { dialogObject.DoModal(); },
                    [&](ui::Findings& f) {
                      ui::Window dialog = ui::WaitForDialog(L"Layer Test Dialog");
                      f.Check(dialog != nullptr, "the dialog did not come up");
                      if (!dialog) return;
                      ui::Click(dialog, kHelloButton);
                      ui::Window box = ui::WaitForDialog(L"VarnokDataExporter");
                      f.Check(box != nullptr, "no message box with the program's name");
                      if (!box) return;
                      f.Check(ui::ItemText(box, ui::kBoxText) == L"Hello\rthere", "box text");
                      f.Check(ui::MessageBoxIcon(box) == c.icon,
                              "icon of type " + std::to_string(c.type));
                      f.Check(ui::Owner(box) == dialog, "the box is owned by the dialog");
                      f.Check(ui::ItemText(dialog, kStatus) == L"Gr\u00FC\u00DF Gott \u041A",
                              "the handler waits for the box");
                      ui::Click(box, IDOK);
                      f.Check(ui::WaitGone(box), "OK did not close the box");
                      f.Check(ui::ItemText(dialog, kStatus) == L"after the box", "after box");
                      ui::PressKey(dialog, ui::kEscape);
                      f.Check(ui::WaitGone(dialog), "the dialog stayed open");
                    },
                    findings);
  }
}

TEST_F(LayerTest, RunWhenShownActsOnTheVisibleDialog) {
  TestDialog dialogObject;
  bool visibleThen = false;
  // Registered before DoModal, and run while DoModal is active. It captures by reference, so the
  // dialog and the flag are declared outside it and outlive it.
  dialogObject.RunWhenShown([&] {
    dialogObject.SetDlgItemText(kStatus, "shown");
    // Records that a window handle exists at the moment the action runs.
    visibleThen = dialogObject.Impl().window != nullptr;
  });
  ui::RunScripted([&] { dialogObject.DoModal(); },
                  [&](ui::Findings& f) {
                    ui::Window dialog = ui::WaitForDialog(L"Layer Test Dialog");
                    f.Check(dialog != nullptr, "the dialog did not come up");
                    if (!dialog) return;
                    // OnInitDialog writes a different text to the same field, so finding this one
                    // shows that the action ran later.
                    f.Check(ui::ItemText(dialog, kStatus) == L"shown", "the action ran");
                    ui::PressKey(dialog, ui::kEscape);
                    f.Check(ui::WaitGone(dialog), "the dialog stayed open");
                  },
                  findings);
  EXPECT_TRUE(visibleThen);
}

// A folder with a name outside Latin-1, for paths that must survive the round trip.
std::filesystem::path WideFolder() {
  std::filesystem::path folder =
      std::filesystem::temp_directory_path() / L"varnok-layer-\u0424\u0443\u043D\u043A";
  // Succeeds as well when the folder is left from an earlier run, so the fixed name can be used
  // again.
  std::filesystem::create_directories(folder);
  return folder;
}

TEST_F(LayerTest, ExportDialogShowsItsCaptionAndReturnsTheTypedPath) {
  struct Case {
    const char* caption;        // null: never assigned
    std::wstring typed;         // empty: cancel
    const wchar_t* expectedOk;  // the OK button's text
    std::wstring expectedFile;  // the chosen file's name
  };
  // The first name has no extension and must come back with .xls added, with both its Latin-1 and
  // its Cyrillic letters intact. The second case cancels. The third already ends in .xls, which
  // must not be doubled, and leaves the caption unassigned to see the text the class starts with.
  const Case cases[] = {
      {"Export >", L"Funkger\u00E4te \u041A\u0438\u0440", L"Export >",
       L"Funkger\u00E4te \u041A\u0438\u0440.xls"},
      {"Export >", L"", L"Export >", L""},
      {nullptr, L"plain.xls", L"{Default}", L"plain.xls"},
  };
  std::filesystem::path folder = WideFolder();
  for (const Case& c : cases) {
    CExtendedFileDialog dialog(true, ".xls", "club-contacts.xls",
                               OFN_HIDEREADONLY | OFN_PATHMUSTEXIST,
                               "XLS Files (*.xls+) | *.xls | All Files (*.*) | *.* ||");
    // The script finds the dialog by this title.
    dialog.m_ofn.lpstrTitle = "Export Contact Information";
    // Skipped for a null caption, as assigning even an empty text would hide the initial value
    // that case checks.
    if (c.caption) dialog.m_strOkCaption = c.caption;
    INT_PTR result = 0;
    ui::RunScripted([&] { result = dialog.DoModal(); },
                    [&](ui::Findings& f) {
                      ui::Window box = ui::WaitForDialog(L"Export Contact Information");
                      f.Check(box != nullptr, "the file dialog did not come up");
                      if (!box) return;
                      f.Check(ui::ItemText(box, IDOK) == c.expectedOk, "OK caption");
                      f.Check(ui::FileNameField(box) == L"club-contacts.xls", "proposed name");
                      if (c.typed.empty()) {
                        ui::Click(box, IDCANCEL);
                      } else {
                        // Types a full path, so the result does not depend on the folder the
                        // dialog opens in. The folder exists already, as OFN_PATHMUSTEXIST
                        // demands.
                        ui::ChooseFileName(box, (folder / c.typed).wstring());
                      }
                      f.Check(ui::WaitGone(box), "the file dialog stayed open");
                    },
                    findings);
    if (c.typed.empty()) {
      // After a cancel there is no chosen path to compare, so the case ends here.
      EXPECT_EQ(result, IDCANCEL);
      continue;
    }
    ASSERT_EQ(result, IDOK);
    std::string utf8 = dialog.GetPathName();
    // The path comes back as UTF-8. Going through u8string makes the conversion explicit; a plain
    // string would be read in the system's narrow code page and garble the Cyrillic letters.
    std::filesystem::path chosen(std::u8string(utf8.begin(), utf8.end()));
    EXPECT_EQ(chosen.filename().wstring(), c.expectedFile);
    // Compares the folders on disk and not their spelling, because Windows can write the same
    // temporary folder in a long and a short form.
    EXPECT_TRUE(std::filesystem::equivalent(chosen.parent_path(), folder));
  }
}

}  // namespace
