/*
 * Finds dialog templates, strings, icons and bitmaps by ID in the single table installed with
 * AfxSetResourceTable. With no table installed, lookups report a miss instead of failing.
 */
#include "platform/resources.h"

namespace {

// Borrowed, not copied: the table must outlive its use here, since found entries are returned as
// pointers into its arrays.
const ResourceTable* g_table = nullptr;

const ImageResource* FindImage(std::span<const ImageResource> images, int id) {
  for (const ImageResource& image : images) {
    // With duplicate IDs the first entry wins.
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

const ImageResource* AfxFindIconResource(int id) {
  return g_table ? FindImage(g_table->icons, id) : nullptr;
}

const ImageResource* AfxFindBitmapResource(int id) {
  return g_table ? FindImage(g_table->bitmaps, id) : nullptr;
}
