// Private to the layer: the Qt file dialog behind a CFileDialog. It applies the filter entries'
// own patterns (not those Qt would read from their names), treats a typed wildcard as a filter,
// and refuses a name in a folder that does not exist when the path must exist.
#pragma once

#include <QFileDialog>
#include <QStringList>
#include <vector>

class FileDialogWidget : public QFileDialog {
  Q_OBJECT

 public:
  FileDialogWidget(QWidget* parent, bool pathMustExist);

  // One list of patterns per entry of the filter combo box, in its order.
  void SetFilterPatterns(std::vector<QStringList> patterns);
  void ApplyFilter(int index);
  void ApplyPatterns(const QStringList& patterns);

  void accept() override;

 private:
  bool m_bPathMustExist;
  std::vector<QStringList> m_patterns;
};
