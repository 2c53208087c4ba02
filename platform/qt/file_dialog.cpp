/*
 * Runs the file dialog as a Qt widget that exists only while DoModal runs. DoModal turns the
 * stored flags, names and filters into widget settings, publishes the widget through impl.widget,
 * calls OnInitDialog and blocks in exec. SetControlText finds the widget through that same
 * pointer, so labels are set from OnInitDialog.
 */
#include "platform/file_dialog.h"

#include <QFile>

#include "platform/qt/file_dialog_widget.h"
#include "platform/qt/qt_text.h"
#include "platform/qt/wnd_impl.h"

CFileDialog::~CFileDialog() = default;

namespace {

// Names and patterns are parallel lists: entry i of one belongs to entry i of the other, and index
// 0 is applied at the start.
void SetUpFilters(FileDialogWidget& widget, const std::vector<FileFilter>& filters) {
  if (filters.empty()) return;
  QStringList names;
  std::vector<QStringList> patterns;
  for (const FileFilter& filter : filters) {
    names << DisplayText(filter.name.c_str());
    QStringList one;
    for (const std::string& pattern : SplitPatterns(filter.pattern)) {
      one << DisplayText(pattern.c_str());
    }
    patterns.push_back(one);
  }
  widget.setNameFilters(names);
  widget.SetFilterPatterns(std::move(patterns));
  // Read back from the widget because Qt simplifies white space in the names it stores.
  widget.selectNameFilter(widget.nameFilters().front());
  widget.ApplyFilter(0);
}

}  // namespace

INT_PTR CFileDialog::DoModal() {
  WndImpl& impl = Impl();
  FileDialogWidget widget(WidgetOf(GetParent()), (m_ofn.Flags & OFN_PATHMUSTEXIST) != 0);
  widget.setAcceptMode(m_bOpenFileDialog ? QFileDialog::AcceptOpen : QFileDialog::AcceptSave);
  widget.setFileMode((m_ofn.Flags & OFN_FILEMUSTEXIST) ? QFileDialog::ExistingFile
                                                       : QFileDialog::AnyFile);
  // Qt's option is the negative of the flag: default flags 0x0006 contain 0x0002, so the option is
  // off and Qt asks.
  widget.setOption(QFileDialog::DontConfirmOverwrite, (m_ofn.Flags & OFN_OVERWRITEPROMPT) == 0);
  widget.setWindowTitle(m_ofn.lpstrTitle ? DisplayText(m_ofn.lpstrTitle)
                                         : (m_bOpenFileDialog ? QFileDialog::tr("Open")
                                                              : QFileDialog::tr("Save As")));
  if (!m_strDefExt.empty()) widget.setDefaultSuffix(DisplayText(m_strDefExt.c_str()));
  SetUpFilters(widget, m_filters);
  if (m_ofn.lpstrInitialDir != nullptr && *m_ofn.lpstrInitialDir != '\0')
    widget.setDirectory(QFile::decodeName(m_ofn.lpstrInitialDir));
  if (!m_strFileName.empty()) widget.selectFile(QFile::decodeName(m_strFileName.c_str()));
  // Set after the defaults, so that OnInitDialog can override them.
  impl.widget = &widget;
  OnInitDialog();
  int result = widget.exec();
  impl.widget = nullptr;
  // Cancelling leaves m_strPathName as it was before the call.
  if (result != QDialog::Accepted || widget.selectedFiles().isEmpty()) return IDCANCEL;
  m_strPathName = QFile::encodeName(widget.selectedFiles().front()).toStdString();
  return IDOK;
}

void CFileDialog::SetControlText(int id, const char* text) {
  auto* widget = qobject_cast<QFileDialog*>(Impl().widget.data());
  // Outside DoModal's run the call does nothing.
  if (widget == nullptr) return;
  QString label = DisplayText(text);
  switch (id) {
    case IDOK:
      widget->setLabelText(QFileDialog::Accept, label);
      break;
    case IDCANCEL:
      widget->setLabelText(QFileDialog::Reject, label);
      break;
    case kFileNameLabelId:
      widget->setLabelText(QFileDialog::FileName, label);
      break;
    case kFileTypeLabelId:
      widget->setLabelText(QFileDialog::FileType, label);
      break;
    default:
      break;
  }
}

bool CFileDialog::OnInitDialog() { return CDialog::OnInitDialog(); }
