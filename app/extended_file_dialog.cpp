/*
 * Hands its arguments on to the common file dialog and relabels the OK button once that dialog is
 * initialised.
 */
#include "app/extended_file_dialog.h"

CExtendedFileDialog::CExtendedFileDialog(bool openFileDialog, const char* defExt,
                                         const char* fileName, UINT flags, const char* filter,
                                         CWnd* parent)
    : CFileDialog(openFileDialog, defExt, fileName, flags, filter, parent),
      m_strOkCaption("{Default}") {}

bool CExtendedFileDialog::OnInitDialog() {
  CFileDialog::OnInitDialog();
  // The caption is read only at this point, so a caller can set it between construction and
  // DoModal, as AskExportPath does.
  SetControlText(IDOK, m_strOkCaption.c_str());
  return true;
}
