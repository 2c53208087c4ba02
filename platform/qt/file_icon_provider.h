// Private to the layer: icons and type names for the file dialogs that go by a file's name and
// kind only. Qt's own provider asks the MIME database about each file's content, which opens
// every listed file: a FIFO, a device or /proc/kmsg then blocks the dialog for good.
#pragma once

#include <QAbstractFileIconProvider>

class NameOnlyIconProvider : public QAbstractFileIconProvider {
 public:
  QIcon icon(IconType type) const override;
  // A folder, a drive or a file icon from the style, chosen by the entry's kind.
  QIcon icon(const QFileInfo& info) const override;
  // "Folder", or the description of the MIME type the name's extension gives ("File" without).
  QString type(const QFileInfo& info) const override;
};
