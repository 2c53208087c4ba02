// The application's resource table: dialog templates 100 and 102, string 101, icon 128 and
// bitmap 131 (the images are compiled into the program).
#pragma once

#include "platform/resources.h"

const ResourceTable& ExporterResources();
