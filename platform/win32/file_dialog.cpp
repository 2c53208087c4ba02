#include "platform/file_dialog.h"

#include "base/utf8.h"
#include "platform/win32/wnd_impl.h"

namespace {

// The filter as the common dialog takes it: "name\0pattern;pattern\0...\0\0". The display
// names keep their spaces; the patterns lose the spaces around them.
std::u16string FilterText(const std::vector<FileFilter>& filters) {
  std::u16string out;
  for (const FileFilter& filter : filters) {
    out += Utf8ToUtf16Text(filter.name);
    out.push_back(u'\0');
    std::string patterns;
    for (const std::string& pattern : SplitPatterns(filter.pattern)) {
      if (!patterns.empty()) patterns += ';';
      patterns += pattern;
    }
    out += Utf8ToUtf16Text(patterns);
    out.push_back(u'\0');
  }
  if (!out.empty()) out.push_back(u'\0');
  return out;
}

}  // namespace

CFileDialog::~CFileDialog() = default;

INT_PTR CFileDialog::DoModal() {
  win32::FileDialogRequest request;
  request.open = m_bOpenFileDialog;
  request.owner = HandleOf(GetParent());
  if (m_ofn.lpstrTitle) request.title = Utf8ToUtf16Text(m_ofn.lpstrTitle);
  request.filter = FilterText(m_filters);
  request.fileName = Utf8ToUtf16Text(m_strFileName);
  std::string ext = m_strDefExt.starts_with('.') ? m_strDefExt.substr(1) : m_strDefExt;
  request.defaultExt = Utf8ToUtf16Text(ext);
  if (m_ofn.lpstrInitialDir) request.initialDir = Utf8ToUtf16Text(m_ofn.lpstrInitialDir);
  request.flags = m_ofn.Flags;
  request.onInit = [this](win32::Handle hookDialog) {
    Impl().window = hookDialog;
    OnInitDialog();
  };
  std::u16string path;
  bool chosen = win32::RunFileDialog(request, path);
  Impl().window = nullptr;
  if (!chosen) return IDCANCEL;
  m_strPathName = Utf16ToUtf8Text(path);
  return IDOK;
}

void CFileDialog::SetControlText(int id, const char* text) {
  if (Impl().window == nullptr) return;
  win32::SetFileDialogControlText(Impl().window, id, Utf8ToUtf16Text(text ? text : ""));
}

bool CFileDialog::OnInitDialog() { return CDialog::OnInitDialog(); }
