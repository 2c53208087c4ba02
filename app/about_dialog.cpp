/*
 * Ties the About box to its dialog template by resource ID.
 */
#include "app/about_dialog.h"

#include "app/resources/resource.h"

CAboutDialog::CAboutDialog(CWnd* parent) : CDialog(IDD_ABOUTBOX, parent) {}
