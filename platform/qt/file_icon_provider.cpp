/*
 * Supplies icons and type descriptions for listed files without reading their content. The
 * overloads taking a file info sort the entry into drive, folder or file; the icon one then hands
 * that kind to the style-based overload.
 */
#include "platform/qt/file_icon_provider.h"

#include <QApplication>
#include <QFileInfo>
#include <QMimeDatabase>
#include <QStyle>

QIcon NameOnlyIconProvider::icon(IconType type) const {
  QStyle* style = QApplication::style();
  switch (type) {
    case Folder:
      return style->standardIcon(QStyle::SP_DirIcon);
    case Drive:
    case Computer:
      return style->standardIcon(QStyle::SP_DriveHDIcon);
    case Network:
      return style->standardIcon(QStyle::SP_DriveNetIcon);
    case Trashcan:
      return style->standardIcon(QStyle::SP_TrashIcon);
    case Desktop:
      return style->standardIcon(QStyle::SP_DesktopIcon);
    case File:
      break;
  }
  // Files end up here, as does any kind not listed above.
  return style->standardIcon(QStyle::SP_FileIcon);
}

QIcon NameOnlyIconProvider::icon(const QFileInfo& info) const {
  // Tested before isDir(), because a root is a directory too and would get the folder icon.
  if (info.isRoot()) return icon(Drive);
  // isDir() and isSymLink() come from the stat the model made already; nothing is opened.
  if (info.isDir()) return icon(Folder);
  return icon(File);
}

QString NameOnlyIconProvider::type(const QFileInfo& info) const {
  if (info.isRoot()) return QApplication::translate("QFileDialog", "Drive");
  if (info.isDir()) return QApplication::translate("QFileDialog", "Folder");
  // MatchExtension looks at the name alone, never at the content.
  const QMimeType mime =
      QMimeDatabase().mimeTypeForFile(info.fileName(), QMimeDatabase::MatchExtension);
  // The default type means that the extension is unknown.
  if (mime.isDefault()) return QApplication::translate("QFileDialog", "File");
  return mime.comment();
}
