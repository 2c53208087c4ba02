// The parts of CDialog that need no window system: the routing of commands to the derived
// class's table and handlers, and the defaults a dialog starts with.
#include "platform/dialog.h"
#include "platform/win_app.h"

void CDialog::RunWhenShown(std::function<void()> action) { m_onShown = std::move(action); }

void CDialog::DispatchCommand(int id) {
  for (const CommandEntry* entry = GetCommandMap(); entry && entry->handler; ++entry) {
    if (entry->id == id) {
      (this->*(entry->handler))();
      return;
    }
  }
  if (id == IDOK) {
    OnOK();
  } else if (id == IDCANCEL) {
    OnCancel();
  } else if (id == static_cast<int>(ID_HELP) && AfxGetApp() != nullptr) {
    AfxGetApp()->OnCmdMsg(ID_HELP);
  }
}

void CDialog::DispatchSysCommand(UINT id, LPARAM lParam) { OnSysCommand(id, lParam); }

void CDialog::DispatchPaint() { OnPaint(); }

bool CDialog::OnInitDialog() { return true; }

const CDialog::CommandEntry* CDialog::GetCommandMap() const { return nullptr; }
