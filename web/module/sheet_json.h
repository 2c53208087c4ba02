// A worksheet's cells as JSON, for the page's preview of what a workbook holds.
#pragma once

#include <string>

class XlsWorksheet;

// Appends {"name": name, "rows": [[cell, ...], ...]} to out: every row of the grid, every cell
// as the text it shows (numbers in decimal, empty cells as ""), in UTF-8.
void AppendSheetJson(const char* name, const XlsWorksheet& sheet, std::string* out);
