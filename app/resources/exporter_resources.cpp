/*
 * Gathers the dialog templates, strings, icons and bitmaps into the one table that the application
 * object registers in its constructor.
 */
#include "app/resources/exporter_resources.h"

#include "app/resources/dialog_templates.h"
#include "app/resources/resource.h"

namespace {

// Image files compiled into the program under the resource prefix /varnok.
const char* const kIconFiles[] = {":/varnok/icon-16.png", ":/varnok/icon-32.png"};
const char* const kLogoFiles[] = {":/varnok/logo.png"};

// The ampersand makes A the item's access key; CMainDialog::OnInitDialog loads this text for the
// system menu.
const StringResource kStrings[] = {{IDS_ABOUTBOX, "&About VarnokDataExporter..."}};
// One icon ID stands for two image files, the 16 and the 32 pixel one.
const ImageResource kIcons[] = {{IDR_MAINFRAME, kIconFiles}};
const ImageResource kBitmaps[] = {{IDB_LOGO, kLogoFiles}};

}  // namespace

const ResourceTable& ExporterResources() {
  // Built on the first call and kept for the rest of the run, because the caller registers the
  // table's address.
  static const ResourceTable table = {ExporterDialogTemplates(), kStrings, kIcons, kBitmaps};
  return table;
}
