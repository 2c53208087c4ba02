#include "platform/qt/file_dialog_widget.h"

#include <QComboBox>
#include <QFileInfo>
#include <QFileSystemModel>
#include <QLineEdit>
#include <QMessageBox>

#include "platform/qt/file_icon_provider.h"

namespace {

// "*.*" matches every file, with or without a full stop in its name, as users expect of it.
QString QtPattern(const QString& pattern) {
  return pattern == QLatin1String("*.*") ? QStringLiteral("*") : pattern;
}

bool IsWildcard(const QString& text) {
  return text.contains(QLatin1Char('*')) || text.contains(QLatin1Char('?'));
}

}  // namespace

FileDialogWidget::FileDialogWidget(QWidget* parent, bool pathMustExist)
    : QFileDialog(parent), m_bPathMustExist(pathMustExist) {
  setOption(QFileDialog::DontUseNativeDialog, true);
  // Listing a folder must never open its files (see NameOnlyIconProvider). One provider for the
  // whole run: the model's background thread may still ask it while a dialog is destroyed.
  static NameOnlyIconProvider iconProvider;
  setIconProvider(&iconProvider);
  connect(this, &QFileDialog::filterSelected, this, [this](const QString& name) {
    ApplyFilter(static_cast<int>(nameFilters().indexOf(name)));
  });
}

void FileDialogWidget::SetFilterPatterns(std::vector<QStringList> patterns) {
  m_patterns = std::move(patterns);
}

void FileDialogWidget::ApplyFilter(int index) {
  if (index < 0 || static_cast<std::size_t>(index) >= m_patterns.size()) return;
  ApplyPatterns(m_patterns[static_cast<std::size_t>(index)]);
}

void FileDialogWidget::ApplyPatterns(const QStringList& patterns) {
  auto* model = findChild<QFileSystemModel*>();
  if (model == nullptr) return;
  QStringList qtPatterns;
  for (const QString& pattern : patterns) qtPatterns << QtPattern(pattern);
  model->setNameFilterDisables(false);
  model->setNameFilters(qtPatterns);
}

void FileDialogWidget::accept() {
  auto* nameEdit = findChild<QLineEdit*>(QStringLiteral("fileNameEdit"));
  if (nameEdit != nullptr && IsWildcard(nameEdit->text())) {
    ApplyPatterns(nameEdit->text().split(QLatin1Char(';'), Qt::SkipEmptyParts));
    return;
  }
  const QStringList files = selectedFiles();
  if (files.isEmpty()) return;
  QFileInfo chosen(files.first());
  if (m_bPathMustExist && !chosen.isDir() && !QFileInfo(chosen.absolutePath()).isDir()) {
    QMessageBox::warning(
        this, windowTitle(),
        tr("%1\nPath does not exist.\nCheck the path and try again.").arg(chosen.filePath()));
    return;
  }
  QFileDialog::accept();
}
