// Workbooks converted to CSV by LibreOffice, compared with what xlrd read from them.
#pragma once

#include <string>
#include <vector>

#include "tests/export/dumped_workbook.h"
#include "tests/support/scratch_folder.h"

using Table = std::vector<std::vector<std::string>>;

// RFC 4180 fields: quoted fields may hold commas, doubled quotes and line breaks.
Table ParseCsv(const std::string& text);

// Converts every sheet of the files to UTF-8 CSV files in folder/csv, one per sheet, named
// STEM-SHEET.csv, with a LibreOffice profile of the folder's own; false when soffice fails.
bool ConvertToCsv(const ScratchFolder& folder, const std::vector<std::string>& files);

// Every sheet of book must read the same in its CSV file (trailing empty cells aside).
void ExpectSameAsLibreOffice(const DumpedWorkbook& book, const ScratchFolder& folder,
                             const std::string& stem);
