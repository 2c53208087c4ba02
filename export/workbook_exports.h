// The workbooks a codeplug is exported as. Each is filled into a fresh XlsWorkbook, which the
// caller saves into memory or to a file; ExportContacts, ExportChannels and ExportLists do both
// steps for one file, as the window's export commands save them.
#pragma once

#include "codeplug/codeplug.h"
#include "os/file_error.h"
#include "os/output_file.h"
#include "xls/workbook.h"

// Fills a workbook from a codeplug; false when there is nothing to write.
using WorkbookFiller = bool (*)(CCodeplug& codeplug, XlsWorkbook* workbook);

// Fills workbook with the "Contacts" sheet; false (and nothing filled) when there is no contact.
bool FillContactsWorkbook(CCodeplug& codeplug, XlsWorkbook* workbook);
// Fills workbook with the two channel sheets and the credit sheet; always true.
bool FillChannelsWorkbook(CCodeplug& codeplug, XlsWorkbook* workbook);
// The same, except that the analog sheet's "Scan List" names each channel's scan list by the
// digital sheet's rule ("None" for none and for an index past the table) instead of "None".
bool FillChannelsWorkbookNamingAnalogScanLists(CCodeplug& codeplug, XlsWorkbook* workbook);
// Fills workbook with the "Zones", "Scan Lists" and "RX Group Lists" sheets: a header row, then
// one row per record with its members by name (an empty slot leaves its cell empty); always true.
bool FillListsWorkbook(CCodeplug& codeplug, XlsWorkbook* workbook);

// Builds a workbook and saves it to path under rule; false when there is nothing to export or
// it could not be saved, with the file's reason in *failure (kNone when there was nothing to
// write or the failure was not the file's).
bool ExportContacts(CCodeplug& codeplug, const char* path, FileFailure* failure = nullptr,
                    ReplaceRule rule = ReplaceRule::kReplace);
bool ExportChannels(CCodeplug& codeplug, const char* path, FileFailure* failure = nullptr,
                    ReplaceRule rule = ReplaceRule::kReplace);
bool ExportLists(CCodeplug& codeplug, const char* path, FileFailure* failure = nullptr,
                 ReplaceRule rule = ReplaceRule::kReplace);

// A workbook of a codeplug's export, for callers that handle several alike (the command line
// writes them as one unit): its filler and the word for it in messages ("Contacts").
struct CodeplugWorkbook {
  WorkbookFiller fill;
  const char* label;
};
