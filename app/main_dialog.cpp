/*
 * Runs the main window: sets up its menu, icons and status line, and routes commands to their
 * handlers. Button and help IDs go through the command map, while the two items added to the
 * system menu arrive in OnSysCommand. A file given at start is loaded only once the window is
 * shown, because LoadCodeplug reports through the status line and message boxes.
 */
#include "app/main_dialog.h"

#include "app/about_dialog.h"
#include "app/resources/resource.h"
#include "export/messages.h"
#include "platform/paint_dc.h"
#include "platform/resources.h"
#include "platform/system_menu.h"

CMainDialog::CMainDialog(CWnd* parent)
    : CDialog(IDD_MAIN_DIALOG, parent), m_hIcon(AfxLoadIcon(IDR_MAINFRAME)) {}

void CMainDialog::OpenAtStart(const std::string& path) {
  // The lambda holds its own copy of path, so it does not rely on the caller's string.
  RunWhenShown([this, path] { LoadCodeplug(path.c_str()); });
}

const CDialog::CommandEntry* CMainDialog::GetCommandMap() const {
  static const CommandEntry kMap[] = {
      {IDC_OPEN_CODEPLUG, static_cast<Handler>(&CMainDialog::OnOpenCodeplug)},
      {IDC_EXPORT_DATA, static_cast<Handler>(&CMainDialog::OnExportData)},
      {static_cast<int>(ID_HELP), static_cast<Handler>(&CMainDialog::OnAbout)},
      {0, nullptr},
  };
  return kMap;
}

bool CMainDialog::OnInitDialog() {
  CDialog::OnInitDialog();
  if (CMenu* sysMenu = GetSystemMenu(false)) {
    std::string aboutMenu;
    AfxLoadString(IDS_ABOUTBOX, aboutMenu);
    // With no text loaded, the separator and the About item are both left out; the lists item is
    // added either way.
    if (!aboutMenu.empty()) {
      sysMenu->AppendMenu(MF_SEPARATOR);
      sysMenu->AppendMenu(MF_STRING, IDM_ABOUTBOX, aboutMenu.c_str());
    }
    sysMenu->AppendMenu(MF_STRING, IDM_EXPORTLISTS, "Export Zones and Lists...");
  }
  SetIcon(m_hIcon, ICON_BIG);
  SetIcon(m_hIcon, ICON_SMALL);
  SetDlgItemText(IDC_STATUS, kNothingLoadedStatus);
  return true;
}

void CMainDialog::OnSysCommand(UINT id, LPARAM lParam) {
  // Masking drops the low four bits, so 0x0013 still matches 0x0010.
  if ((id & 0xFFF0) == IDM_ABOUTBOX) {
    OnAbout();
  } else if ((id & 0xFFF0) == IDM_EXPORTLISTS) {
    OnExportLists();
  } else {
    CDialog::OnSysCommand(id, lParam);
  }
}

// While minimised the client area shows the icon, centred.
void CMainDialog::OnPaint() {
  if (!IsIconic()) {
    CDialog::OnPaint();
    return;
  }
  CPaintDC dc(this);
  dc.EraseIconBackground();
  int cxIcon = GetSystemMetrics(SM_CXICON);
  int cyIcon = GetSystemMetrics(SM_CYICON);
  CRect rect;
  GetClientRect(&rect);
  // The + 1 rounds an odd gap up: a width of 37 less an icon of 32 gives x = 3.
  int x = (rect.Width() - cxIcon + 1) / 2;
  int y = (rect.Height() - cyIcon + 1) / 2;
  dc.DrawIcon(x, y, m_hIcon);
}

HICON CMainDialog::OnQueryDragIcon() { return m_hIcon; }

void CMainDialog::OnAbout() {
  CAboutDialog about(this);
  about.DoModal();
}
