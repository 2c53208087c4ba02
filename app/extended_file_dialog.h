// The common file dialog with a caller-chosen caption on its OK button.
#pragma once

#include <string>

#include "platform/file_dialog.h"

class CExtendedFileDialog : public CFileDialog {
 public:
  CExtendedFileDialog(bool openFileDialog, const char* defExt = nullptr,
                      const char* fileName = nullptr,
                      UINT flags = OFN_HIDEREADONLY | OFN_OVERWRITEPROMPT,
                      const char* filter = nullptr, CWnd* parent = nullptr);

  // Put on the OK button when the dialog opens, whatever it holds.
  std::string m_strOkCaption;

 protected:
  bool OnInitDialog() override;
};
