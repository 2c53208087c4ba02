// Renders the program's windows under Wine for the documentation: the main window with a
// codeplug opened, the contacts export dialog with "Export >", and the About box, each saved
// as a BMP file.  Usage: varnok-win32-screenshot OUT_DIR SAMPLE_DESCRIPTION
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <sstream>

#include "app/main_dialog.h"
#include "app/resources/exporter_resources.h"
#include "os/console_text.h"
#include "platform/win_app.h"
#include "tests/win32/ui_driver.h"
#include "tools/rdt_builder.h"

namespace {

namespace fs = std::filesystem;

fs::path FromUtf8(const std::string& text) {
  return fs::path(std::u8string(text.begin(), text.end()));
}

std::string Utf8(const fs::path& path) {
  std::u8string text = path.u8string();
  return std::string(text.begin(), text.end());
}

// Writes the codeplug of a description file into `folder`; its path, or empty on failure.
fs::path SampleCodeplug(const fs::path& description, const fs::path& folder) {
  std::ifstream in(description);
  std::stringstream text;
  text << in.rdbuf();
  rdt::Description d;
  std::string error;
  fs::path path = folder / "sample.rdt";
  if (!rdt::ParseDescription(text.str(), &d, &error) || !rdt::WriteRdtFile(Utf8(path), d, &error)) {
    std::fprintf(stderr, "sample codeplug: %s\n", error.c_str());
    return {};
  }
  return path;
}

// Saves `window` after it had time to paint; notes a failure.
void Shoot(ui::Window window, const fs::path& file, ui::Findings& f) {
  ui::Activate(window);
  ui::WaitGone(window, 400);  // lets it paint
  f.Check(ui::SaveWindowPicture(window, file.wstring()), "could not save " + Utf8(file));
}

}  // namespace

int main(int argc, char** argv) {
  std::vector<std::string> args = ProgramArguments(argc, argv);
  if (args.size() != 3) {
    std::fprintf(stderr, "usage: varnok-win32-screenshot OUT_DIR SAMPLE_DESCRIPTION\n");
    return 2;
  }
  fs::path out = FromUtf8(args[1]);
  fs::create_directories(out);
  // In the working folder, where the export dialog then starts.
  fs::path codeplug = SampleCodeplug(FromUtf8(args[2]), fs::current_path());
  if (codeplug.empty()) return 1;

  AfxSetResourceTable(&ExporterResources());
  CWinApp app;
  CMainDialog dialog;
  app.m_pMainWnd = &dialog;
  dialog.OpenAtStart(Utf8(codeplug));
  ui::Findings findings;
  ui::RunScripted([&] { dialog.DoModal(); },
                  [&](ui::Findings& f) {
                    ui::Window main = ui::WaitForDialog(
                        L"Varnok Data Exporter - by the VarnokDataExporter authors");
                    ui::Window loaded = ui::WaitForDialog(L"VarnokDataExporter");
                    f.Check(main && loaded, "the main window or its loaded box did not come up");
                    if (!main || !loaded) return;
                    ui::Click(loaded, 1);
                    ui::WaitGone(loaded);
                    Shoot(main, out / "main-window-windows.bmp", f);

                    ui::Click(main, 1001);
                    ui::Window contacts = ui::WaitForDialog(
                        L"Export Contact Information as an Excel Workbook for CPS 3.x Import...");
                    f.Check(contacts != nullptr, "the export dialog did not come up");
                    if (contacts) {
                      Shoot(contacts, out / "export-dialog-windows.bmp", f);
                      ui::Click(contacts, 2);
                      ui::WaitGone(contacts);
                    }

                    ui::SysCommand(main, 0x10);
                    ui::Window about = ui::WaitForDialog(L"About VarnokDataExporter");
                    f.Check(about != nullptr, "the About box did not come up");
                    if (about) {
                      Shoot(about, out / "about-box-windows.bmp", f);
                      ui::Click(about, 1);
                      ui::WaitGone(about);
                    }
                    ui::PressKey(main, ui::kEscape);
                  },
                  findings);
  for (const std::string& failure : findings.failures) {
    std::fprintf(stderr, "screenshot: %s\n", failure.c_str());
  }
  return findings.failures.empty() ? 0 : 1;
}
