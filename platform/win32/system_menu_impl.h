// Private to the layer: the system menu handle behind a CMenu.
#pragma once

#include "platform/win32/native.h"

struct MenuImpl {
  win32::Handle menu = nullptr;  // HMENU, owned by its window
};
