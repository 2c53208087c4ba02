/*
 * Loads icons and bitmaps by resource ID, caching the icons but reading a bitmap anew on each
 * call.
 */
#include "platform/qt/resource_images.h"

#include <map>
#include <memory>

#include "platform/resources.h"

HICON AfxLoadIcon(int id) {
  // The cache owns the icons until the program ends, so callers may keep the returned pointer and
  // must not delete it. Failed loads are not stored.
  static std::map<int, std::unique_ptr<IconResource>> cache;
  auto found = cache.find(id);
  if (found != cache.end()) return found->second.get();
  const ImageResource* image = AfxFindIconResource(id);
  if (image == nullptr) return nullptr;
  auto icon = std::make_unique<IconResource>();
  // The files are gathered into one icon, from which Qt picks by size.
  for (const char* file : image->files) icon->icon.addFile(QString::fromUtf8(file));
  if (icon->icon.isNull()) return nullptr;
  return cache.emplace(id, std::move(icon)).first->second.get();
}

QPixmap AfxLoadBitmap(int id) {
  const ImageResource* image = AfxFindBitmapResource(id);
  if (image == nullptr || image->files.empty()) return {};
  return QPixmap(QString::fromUtf8(image->files.front()));
}

// Qt draws icons at the classic size.
int GetSystemMetrics(int index) {
  switch (index) {
    case SM_CXICON:
    case SM_CYICON:
      return 32;
    default:
      return 0;
  }
}
