// The main window: instructions, the Open Codeplug and Export Data commands, the status line and
// Exit; it owns the one codeplug of the run.
#pragma once

#include <string>

#include "codeplug/codeplug.h"
#include "platform/dialog.h"

class CMainDialog : public CDialog {
 public:
  explicit CMainDialog(CWnd* parent = nullptr);

  // Opens `path` as the open command does with a chosen file, once the window is up.
  void OpenAtStart(const std::string& path);

 protected:
  bool OnInitDialog() override;
  void OnSysCommand(UINT id, LPARAM lParam) override;
  void OnPaint() override;
  HICON OnQueryDragIcon() override;
  const CommandEntry* GetCommandMap() const override;

  void OnOpenCodeplug();
  void OnExportData();
  // The About box, from the system menu's item and from F1.
  void OnAbout();
  // The lists workbook (zones, scan lists, group lists), from the system menu's item.
  void OnExportLists();

 private:
  // Steps of the open command after the user picked `path`.
  void LoadCodeplug(const char* path);
  // Asks for a workbook path in an export dialog that starts in `folder`; false when the user
  // cancels.
  bool AskExportPath(const char* title, const std::string& folder, const std::string& fileName,
                     std::string& path);

  HICON m_hIcon;
  CCodeplug m_codeplug;
  std::string m_strBaseName;
  // Folder of the codeplug file the base name comes from; the export dialogs start there.
  std::string m_strCodeplugFolder;
};
