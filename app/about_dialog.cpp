#include "app/about_dialog.h"

#include "app/resources/resource.h"

CAboutDialog::CAboutDialog() : CDialog(IDD_ABOUTBOX) {}
