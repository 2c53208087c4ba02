// Private to the layer: the Qt images behind icon and bitmap resources.
#pragma once

#include <QIcon>
#include <QPixmap>

struct IconResource {
  QIcon icon;
};

// The bitmap with resource ID `id`; a null pixmap when there is none.
QPixmap AfxLoadBitmap(int id);
