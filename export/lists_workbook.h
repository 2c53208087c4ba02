// The lists workbook: every zone, scan list and receive group list of a codeplug with its
// members, one sheet each ("Zones", "Scan Lists", "RX Group Lists").
#pragma once

#include <cstdint>
#include <vector>

#include "os/file_error.h"
#include "os/output_file.h"

class CCodeplug;
class XlsWorkbook;

// Fills an empty workbook with the three sheets: a header row, then one row per record of the
// table, members in their slots by name (an empty slot leaves its cell empty).
void FillListsWorkbook(CCodeplug& codeplug, XlsWorkbook* workbook);

// Writes the lists workbook to path under rule; false (with the file's reason in failure, when
// given) when it could not be saved, and then the path is as it was.
bool ExportLists(CCodeplug& codeplug, const char* path, ReplaceRule rule, FileFailure* failure);
// The "Workbook" stream of the lists workbook, built in memory without a file.
bool BuildListsStream(CCodeplug& codeplug, std::vector<std::uint8_t>* out);
