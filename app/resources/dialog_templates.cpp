/*
 * Describes the main window and the About box as constant tables. Each template row carries the
 * window's ID, title, size, styles and font, and refers to an array of control rows. The function
 * at the end exposes the templates as a span, which the application's resource table takes in.
 * Images are named by ID only, so an ID used here needs an entry in that table too.
 */
#include "app/resources/dialog_templates.h"

#include "app/resources/resource.h"

namespace {

constexpr UINT kButton = WS_TABSTOP;
constexpr UINT kSunken = SS_SUNKEN;
// Read-only, yet a tab stop, so the user can move into the status line and scroll or copy text
// that is wider than the box.
constexpr UINT kStatusLine = ES_AUTOHSCROLL | ES_READONLY | WS_BORDER | WS_TABSTOP;
constexpr ControlKind kPush = ControlKind::kPushButton;
constexpr ControlKind kDefPush = ControlKind::kDefPushButton;
constexpr ControlKind kText = ControlKind::kStaticText;

// A row gives kind, ID, text, x, y, width, height and style, then an image ID where one is needed.
// Controls that the code does not address share IDC_STATIC. The empty sunken text is the frame
// around the two Step 3 texts: it covers y 146 to 212, the first text runs from 148 to 148 + 27 =
// 175, and the second starts at 175 and ends at 210. Moving one of the three means moving the
// others.
const DialogControl kMainControls[] = {
    {kDefPush, IDOK, "Exit", 16, 164, 55, 20, kButton},
    {kPush, IDC_OPEN_CODEPLUG, "Open Codeplug", 16, 67, 55, 20, kButton},
    {kText, IDC_STATIC,
     "This program is designed to export Contact and Channel data from a Varnok Codeplug for "
     "the purpose of importing into the Tellum series radios. Simply follow the steps below in "
     "order to move your contacts and channels into the new radio.",
     81, 7, 326, 29, 0},
    {kText, IDC_STATIC,
     "Step 1: Click the Open Codeplug button and select the RDT file containing your Codeplug.", 82,
     71, 322, 15, kSunken},
    {kPush, IDC_EXPORT_DATA, "Export Data", 16, 100, 55, 20, kButton},
    {kText, IDC_STATIC,
     "Step 2: Click the Export Data button to extract the Contact and Channel data. Two Excel "
     "spreadsheets will be created. One will contain your Contacts, the other will contain the "
     "Channels.",
     82, 100, 322, 23, kSunken},
    {kText, IDC_STATIC, "", 82, 146, 322, 66, kSunken},
    {kText, IDC_STATIC,
     "Step 3: Click Exit to leave this program. Open the CPS for your new radio, and do the "
     "following:\r\ra) Use the NEW command to create a Codeplug appropriate for your model of "
     "radio.\r",
     84, 148, 315, 27, 0},
    {kText, IDC_STATIC,
     "b) From the TOOLS menu, select IMPORT CONTACT and select the Contacts spreadsheet.\rc) "
     "From the TOOLS menu, select IMPORT CHANNELS and select the Channels spreadsheet.\r\r"
     "IMPORTANT: You MUST import contacts FIRST or the data transfer will be incomplete.",
     84, 175, 315, 35, 0},
    {ControlKind::kEdit, IDC_STATUS, "", 82, 45, 322, 14, kStatusLine},
    {kText, IDC_STATIC, "Radio Information", 17, 48, 56, 12, 0},
    {ControlKind::kStaticBitmap, IDC_STATIC, "", 7, 7, 67, 31, 0, IDB_LOGO},
};

// The same row layout as above, placed within a box of 264 by 145: the OK button, for instance,
// ends at 124 + 14 = 138.
const DialogControl kAboutControls[] = {
    {ControlKind::kStaticIcon, IDC_STATIC, "", 39, 57, 21, 20, 0, IDR_MAINFRAME},
    {kText, IDC_STATIC, "VarnokDataExporter Version 1.00", 88, 26, 119, 8, SS_NOPREFIX},
    {kText, IDC_STATIC, "Written by the\rVarnokDataExporter authors\rCopyright (C) 2015", 86, 52,
     119, 39, 0},
    {kDefPush, IDOK, "OK", 105, 124, 50, 14, kButton},
    {ControlKind::kStaticBitmap, IDC_STATIC, "", 14, 14, 67, 31, 0, IDB_LOGO},
    {kText, IDC_STATIC, "This software is provided by Dorvane for use with\rVarnok series radios.",
     21, 95, 225, 21, 0},
};

// WS_SYSMENU matters beyond the close button: CMainDialog::OnInitDialog appends the About item to
// the system menu that this style provides.
constexpr UINT kDialogStyle = DS_MODALFRAME | WS_POPUP | WS_CAPTION | WS_SYSMENU;

const DialogTemplate kTemplates[] = {
    // The main window has a minimise box: it paints its icon while minimised, and its system
    // menu offers Minimize only because of the box.
    {IDD_MAIN_DIALOG, "Varnok Data Exporter - by the VarnokDataExporter authors", 422, 227,
     kDialogStyle | WS_MINIMIZEBOX | WS_VISIBLE, WS_EX_APPWINDOW, "MS Sans Serif", 8,
     kMainControls},
    {IDD_ABOUTBOX, "About VarnokDataExporter", 264, 145, kDialogStyle, 0, "MS Sans Serif", 8,
     kAboutControls},
};

}  // namespace

// The span refers to an array that lives as long as the program, so callers may keep it.
std::span<const DialogTemplate> ExporterDialogTemplates() { return kTemplates; }
