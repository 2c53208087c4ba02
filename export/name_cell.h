// How a codeplug name reaches a cell: as UTF-8, so that the cell keeps a name of Latin-1
// characters in the 8-bit form (the same bytes as ever) and any other in the 16-bit form with its
// true characters.
#pragma once

class XlsCell;

// Writes the zero-terminated UTF-16 name into cell; an empty name leaves the cell empty.
void SetNameCell(XlsCell* cell, const char16_t* name);
