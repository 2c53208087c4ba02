// The dialog templates of the main window (102) and the About box (100).
#pragma once

#include <span>

#include "platform/dialog_template.h"

std::span<const DialogTemplate> ExporterDialogTemplates();
