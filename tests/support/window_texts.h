// The window's fixed texts as they must show on either backend, in the order of the controls in
// the main window and in the About box ("\r" breaks a line; pictures have no text). The window
// tests of both backends compare what is on screen with these.
#pragma once

#include <array>

namespace window_texts {

inline constexpr char kMainCaption[] = "Varnok Data Exporter - by the VarnokDataExporter authors";
inline constexpr std::array kMainControls = {
    "Exit",
    "Open Codeplug",
    "This program is designed to export Contact and Channel data from a Varnok Codeplug for the "
    "purpose of importing into the Tellum series radios. Simply follow the steps below in order "
    "to move your contacts and channels into the new radio.",
    "Step 1: Click the Open Codeplug button and select the RDT file containing your Codeplug.",
    "Export Data",
    "Step 2: Click the Export Data button to extract the Contact and Channel data. Two Excel "
    "spreadsheets will be created. One will contain your Contacts, the other will contain the "
    "Channels.",
    "",
    "Step 3: Click Exit to leave this program. Open the CPS for your new radio, and do the "
    "following:\r\ra) Use the NEW command to create a Codeplug appropriate for your model of "
    "radio.\r",
    "b) From the TOOLS menu, select IMPORT CONTACT and select the Contacts spreadsheet.\rc) From "
    "the TOOLS menu, select IMPORT CHANNELS and select the Channels spreadsheet.\r\rIMPORTANT: "
    "You MUST import contacts FIRST or the data transfer will be incomplete.",
    "(No Codeplug yet loaded.)",
    "Radio Information",
};

inline constexpr char kAboutCaption[] = "About VarnokDataExporter";
inline constexpr std::array kAboutControls = {
    "VarnokDataExporter Version 1.00",
    "Written by the\rVarnokDataExporter authors\rCopyright (C) 2015",
    "OK",
    "This software is provided by Dorvane for use with\rVarnok series radios.",
};

}  // namespace window_texts
