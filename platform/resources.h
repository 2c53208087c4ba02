// The application's resources: dialog templates, strings, icons and bitmaps, found by ID.
// The application installs its table once at start; the layer looks everything up there.
#pragma once

#include <span>
#include <string>

#include "platform/afx_types.h"
#include "platform/dialog_template.h"

struct StringResource {
  int id;
  const char* text;
};

// An image resource: the name of an image compiled into the program (a Qt resource path).
struct ImageResource {
  int id;
  std::span<const char* const> files;  // one file per size for icons, one for a bitmap
};

struct ResourceTable {
  std::span<const DialogTemplate> dialogs;
  std::span<const StringResource> strings;
  std::span<const ImageResource> icons;
  std::span<const ImageResource> bitmaps;
};

void AfxSetResourceTable(const ResourceTable* table);
const DialogTemplate* AfxFindDialogTemplate(int id);
// Copies string resource `id` into out; false (and out empty) when there is none.
bool AfxLoadString(int id, std::string& out);
// The icon and bitmap entries of the table with resource ID `id`; null when there is none.
const ImageResource* AfxFindIconResource(int id);
const ImageResource* AfxFindBitmapResource(int id);
// The icon with resource ID `id`, loaded once by the backend; null when there is none.
HICON AfxLoadIcon(int id);
