// The export command of the main window.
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

// The stop box for workbooks that could not be written; null when both were.
const char* WriteFailureText(bool contactsSaved, bool channelsSaved) {
  if (!contactsSaved && !channelsSaved) {
    return "Failed to write the Contacts and the Channels workbooks; nothing was exported.";
  }
  if (!contactsSaved) return "Failed to write the Contacts workbook; contacts were not exported.";
  if (!channelsSaved) return "Failed to write the Channels workbook; channels were not exported.";
  return nullptr;
}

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
    AfxMessageBox("Sorry, but you must first load a valid Codeplug before\rdata can be exported.",
                  MB_ICONSTOP);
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
  AfxMessageBox("All information successfully exported!", MB_ICONINFORMATION);
}
