// Private to the layer: the system icons behind an icon resource, in both standard sizes.
#pragma once

#include "platform/win32/native.h"

struct IconResource {
  win32::Handle big = nullptr;    // SM_CXICON x SM_CYICON
  win32::Handle small = nullptr;  // SM_CXSMICON x SM_CYSMICON
};
