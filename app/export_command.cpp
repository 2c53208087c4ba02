// The export commands of the main window: Export Data, and the lists workbook of the system menu.
#include "app/extended_file_dialog.h"
#include "app/main_dialog.h"
#include "export/messages.h"
#include "export/output_names.h"
#include "export/workbook_exports.h"
#include "platform/message_box.h"

namespace {

constexpr char kExportFilter[] = "XLS Files (*.xls+) | *.xls | All Files (*.*) | *.* ||";
constexpr char kContactsTitle[] =
    "Export Contact Information as an Excel Workbook for CPS 3.x Import...";
constexpr char kChannelsTitle[] =
    "Export Channel Information as an Excel Workbook for CPS 3.x Import...";
constexpr char kListsTitle[] = "Export Zones, Scan Lists and Group Lists";
constexpr char kNotLoadedText[] =
    "Sorry, but you must first load a valid Codeplug before\rdata can be exported.";

}  // namespace

bool CMainDialog::AskExportPath(const char* title, const std::string& folder,
                                const std::string& fileName, std::string& path) {
  CExtendedFileDialog dialog(true, ".xls", fileName.c_str(), OFN_HIDEREADONLY | OFN_PATHMUSTEXIST,
                             kExportFilter, this);
  dialog.m_ofn.lpstrTitle = title;
  dialog.m_ofn.lpstrInitialDir = folder.c_str();
  dialog.m_strOkCaption = "Export >";
  if (dialog.DoModal() != IDOK) return false;
  path = dialog.GetPathName();
  return true;
}

void CMainDialog::OnExportData() {
  if (!m_codeplug.IsLoaded()) {
    AfxMessageBox(kNotLoadedText, MB_ICONSTOP);
    return;
  }
  if (m_codeplug.GetContactCount() < 1) {
    AfxMessageBox(kNoContactsText);
    return;
  }
  std::string path;
  // The contacts dialog starts beside the codeplug, the channels dialog where the contacts went.
  if (!AskExportPath(kContactsTitle, m_strCodeplugFolder, ContactsFileName(m_strBaseName), path))
    return;
  bool contactsSaved = ExportContacts(m_codeplug, path.c_str());
  const std::string contactsFolder = FolderPartOf(path);
  if (!AskExportPath(kChannelsTitle, contactsFolder, ChannelsFileName(m_strBaseName), path)) {
    // Cancelling here ends the command, but a contacts workbook that could not be written is
    // still reported: otherwise the user would believe it had been saved.
    if (!contactsSaved) AfxMessageBox(WriteFailureText(false, true), MB_ICONSTOP);
    return;
  }
  bool channelsSaved = ExportChannels(m_codeplug, path.c_str());
  if (const char* failure = WriteFailureText(contactsSaved, channelsSaved)) {
    AfxMessageBox(failure, MB_ICONSTOP);
    return;
  }
  AfxMessageBox(kExportedText, MB_ICONINFORMATION);
}

// One dialog, starting beside the codeplug; a codeplug without contacts still has its lists.
void CMainDialog::OnExportLists() {
  if (!m_codeplug.IsLoaded()) {
    AfxMessageBox(kNotLoadedText, MB_ICONSTOP);
    return;
  }
  std::string path;
  if (!AskExportPath(kListsTitle, m_strCodeplugFolder, ListsFileName(m_strBaseName), path)) return;
  if (!ExportLists(m_codeplug, path.c_str())) {
    AfxMessageBox(kListsWriteFailedText, MB_ICONSTOP);
    return;
  }
  AfxMessageBox(kListsExportedText, MB_ICONINFORMATION);
}
