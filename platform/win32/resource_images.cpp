#include "platform/win32/resource_images.h"

#include <map>
#include <memory>

#include "platform/resources.h"

// Icons come from the program's own resources (the .rc file), in the sizes the system asks for;
// the image files named in the resource table are the other systems' form of the same icon.
HICON AfxLoadIcon(int id) {
  static std::map<int, std::unique_ptr<IconResource>> cache;
  auto found = cache.find(id);
  if (found != cache.end()) return found->second.get();
  auto icon = std::make_unique<IconResource>();
  icon->big = win32::LoadResourceIcon(id, false);
  icon->small = win32::LoadResourceIcon(id, true);
  if (icon->big == nullptr) return nullptr;
  return cache.emplace(id, std::move(icon)).first->second.get();
}

int GetSystemMetrics(int index) { return win32::SystemMetric(index); }
