// The common file dialog: open-or-save kind, default extension, initial file name, flags, filter
// in the "|" notation, title and owner; DoModal gives IDOK or IDCANCEL and GetPathName the full
// path. Every text here is UTF-8, paths included.
#pragma once

#include <string>
#include <vector>

#include "platform/dialog.h"
#include "platform/file_filter.h"

// Control IDs of the common dialog that SetControlText knows.
constexpr int kFileNameLabelId = 0x442;  // "File name:"
constexpr int kFileTypeLabelId = 0x441;  // "Files of type:"

// The settings a caller may change between construction and DoModal.
struct OpenFileName {
  const char* lpstrTitle = nullptr;       // null: the platform's own title
  const char* lpstrInitialDir = nullptr;  // null: the working folder
  UINT Flags = 0;
};

class CFileDialog : public CDialog {
 public:
  CFileDialog(bool openFileDialog, const char* defExt = nullptr, const char* fileName = nullptr,
              UINT flags = OFN_HIDEREADONLY | OFN_OVERWRITEPROMPT, const char* filter = nullptr,
              CWnd* parent = nullptr)
      : CDialog(0, parent),
        m_bOpenFileDialog(openFileDialog),
        m_strDefExt(defExt ? defExt : ""),
        m_strFileName(fileName ? fileName : ""),
        m_filters(ParseFileFilter(filter)) {
    m_ofn.Flags = flags;
  }
  ~CFileDialog() override;

  INT_PTR DoModal() override;
  std::string GetPathName() const { return m_strPathName; }
  // Sets the text of a control of the open dialog: IDOK, IDCANCEL or one of the labels above.
  void SetControlText(int id, const char* text);

  OpenFileName m_ofn;

 protected:
  bool OnInitDialog() override;

 private:
  bool m_bOpenFileDialog;
  std::string m_strDefExt;
  std::string m_strFileName;
  std::vector<FileFilter> m_filters;
  std::string m_strPathName;
};
