// The open command of the main window.
#include <cstdio>

#include "app/main_dialog.h"
#include "app/resources/resource.h"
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
  LoadCodeplug(path.c_str());
}

void CMainDialog::LoadCodeplug(const char* path) {
  if (!m_codeplug.LoadFile(path)) {
    AfxMessageBox("Failed to load Codeplug; the specified file is invalid.");
    SetDlgItemText(IDC_STATUS, " - - Invalid Codeplug file - -");
    return;
  }
  m_strBaseName = BaseNameOf(path);
  if (!m_codeplug.LoadTables()) {
    AfxMessageBox("Failed to load internal data tables; probable issue with Codeplug file.",
                  MB_ICONSTOP);
    SetDlgItemText(IDC_STATUS, " - - Issue with Codeplug; unable to read data tables - -");
    return;
  }
  char radioName[17] = {};
  m_codeplug.GetRadioName(radioName);
  unsigned radioId = m_codeplug.GetRadioId();
  int contacts = m_codeplug.GetContactCount();
  int channels = m_codeplug.GetChannelCount();
  char summary[128];
  std::snprintf(summary, sizeof summary, "Radio Name: %s, ID: %u, %d Contacts, %d Channels.",
                radioName, radioId, contacts, channels);
  SetDlgItemText(IDC_STATUS, summary);
  AfxMessageBox("Successfully loaded Codeplug!");
}
