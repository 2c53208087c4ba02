// The dialog templates of the main window (102) and the About box (100).
#pragma once

#include "platform/dialog_template.h"

extern const DialogTemplate kMainDialogTemplate;
extern const DialogTemplate kAboutDialogTemplate;
