// The open command of the main window.
#include <string>

#include "app/main_dialog.h"
#include "app/resources/resource.h"
#include "export/messages.h"
#include "export/output_names.h"
#include "platform/file_dialog.h"
#include "platform/message_box.h"

namespace {

constexpr char kOpenFilter[] = "Radio Data Files (*.rdt) | *.rdt | All Files (*.*) | *.* ||";

}  // namespace

void CMainDialog::OnOpenCodeplug() {
  CFileDialog dialog(true, nullptr, "*.*", OFN_HIDEREADONLY | OFN_PATHMUSTEXIST, kOpenFilter, this);
  dialog.m_ofn.lpstrTitle = "Open Radio Data File...";
  if (dialog.DoModal() != IDOK) return;
  std::string path = dialog.GetPathName();
  // From here a picked file and one given at start take the same steps, with the same messages.
  LoadCodeplug(path.c_str());
}

// A failed file load returns before the stored names change. A failed table load returns after, so
// the base name and folder then already belong to the new file.
void CMainDialog::LoadCodeplug(const char* path) {
  if (!m_codeplug.LoadFile(path)) {
    AfxMessageBox(kLoadFailedText);
    SetDlgItemText(IDC_STATUS, kLoadFailedStatus);
    return;
  }
  m_strBaseName = BaseNameOf(path);
  m_strCodeplugFolder = FolderPartOf(path);
  if (!m_codeplug.LoadTables()) {
    AfxMessageBox(kTablesFailedText, MB_ICONSTOP);
    SetDlgItemText(IDC_STATUS, kTablesFailedStatus);
    return;
  }
  unsigned radioId = m_codeplug.GetRadioId();
  int contacts = m_codeplug.GetContactCount();
  int channels = m_codeplug.GetChannelCount();
  const std::string summary = SummaryText(RadioNameText(m_codeplug), radioId, contacts, channels);
  // The summary is set before the box opens, since the box holds up this method until the user
  // closes it.
  SetDlgItemText(IDC_STATUS, summary.c_str());
  AfxMessageBox(kLoadedText);
}
