#include "app/exporter_app.h"

#include <memory>

#include "app/main_dialog.h"
#include "app/resources/exporter_resources.h"

CExporterApp::CExporterApp() { AfxSetResourceTable(&ExporterResources()); }

bool CExporterApp::InitInstance() {
  Enable3dControls();
  // On the heap: the dialog embeds the codeplug image, more than 256 KiB.
  auto dialog = std::make_unique<CMainDialog>();
  m_pMainWnd = dialog.get();
  CCommandLineInfo commandLine;
  ParseCommandLine(commandLine);
  if (!commandLine.m_strFileName.empty()) dialog->OpenAtStart(commandLine.m_strFileName);
  dialog->DoModal();
  m_pMainWnd = nullptr;
  return false;
}

// The standard Help command goes to the framework's default help handler.
bool CExporterApp::OnCmdMsg(UINT id) {
  if (id == ID_HELP) {
    OnHelp();
    return true;
  }
  return CWinApp::OnCmdMsg(id);
}
