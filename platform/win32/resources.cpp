/*
 * Looks up dialog templates and strings in the table the application installs, and loads icons
 * from the program's own resources. Table lookups scan in order and the first matching ID wins;
 * without a table they report a miss.
 */
#include "platform/resources.h"

#include <map>
#include <memory>

#include "platform/win32/resource_images.h"

namespace {

// Borrowed, so the table must outlive its use here.
const ResourceTable* g_table = nullptr;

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

// Icons come from the program's own resources (the .rc file), in the sizes the system asks for.
HICON AfxLoadIcon(int id) {
  // Entries are never removed, so a returned HICON stays valid and repeated calls give the same
  // pointer.
  static std::map<int, std::unique_ptr<IconResource>> cache;
  auto found = cache.find(id);
  if (found != cache.end()) return found->second.get();
  auto icon = std::make_unique<IconResource>();
  icon->big = win32::LoadResourceIcon(id, false);
  icon->small = win32::LoadResourceIcon(id, true);
  // A missing icon is not cached, so the next call tries again; a missing small size alone is
  // accepted.
  if (icon->big == nullptr) return nullptr;
  return cache.emplace(id, std::move(icon)).first->second.get();
}

int GetSystemMetrics(int index) { return win32::SystemMetric(index); }
