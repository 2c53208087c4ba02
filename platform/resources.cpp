#include "platform/resources.h"

#include <map>
#include <memory>

#include "platform/resource_images.h"

namespace {

const ResourceTable* g_table = nullptr;

const ImageResource* FindImage(std::span<const ImageResource> images, int id) {
  for (const ImageResource& image : images) {
    if (image.id == id) return &image;
  }
  return nullptr;
}

}  // namespace

void AfxSetResourceTable(const ResourceTable* table) { g_table = table; }

const DialogTemplate* AfxFindDialogTemplate(int id) {
  if (g_table == nullptr) return nullptr;
  for (const DialogTemplate& dialog : g_table->dialogs) {
    if (dialog.id == id) return &dialog;
  }
  return nullptr;
}

bool AfxLoadString(int id, std::string& out) {
  out.clear();
  if (g_table == nullptr) return false;
  for (const StringResource& string : g_table->strings) {
    if (string.id == id) {
      out = string.text;
      return true;
    }
  }
  return false;
}

HICON AfxLoadIcon(int id) {
  static std::map<int, std::unique_ptr<IconResource>> cache;
  auto found = cache.find(id);
  if (found != cache.end()) return found->second.get();
  const ImageResource* image = g_table ? FindImage(g_table->icons, id) : nullptr;
  if (image == nullptr) return nullptr;
  auto icon = std::make_unique<IconResource>();
  for (const char* file : image->files) icon->icon.addFile(QString::fromUtf8(file));
  if (icon->icon.isNull()) return nullptr;
  return cache.emplace(id, std::move(icon)).first->second.get();
}

QPixmap AfxLoadBitmap(int id) {
  const ImageResource* image = g_table ? FindImage(g_table->bitmaps, id) : nullptr;
  if (image == nullptr || image->files.empty()) return {};
  return QPixmap(QString::fromUtf8(image->files.front()));
}

int GetSystemMetrics(int index) {
  switch (index) {
    case SM_CXICON:
    case SM_CYICON:
      return 32;
    default:
      return 0;
  }
}
