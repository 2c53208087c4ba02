// How a codeplug name reaches a cell: a name of Latin-1 characters keeps the 8-bit form (the same
// bytes as ever), any other name goes in the 16-bit form with its true characters.
#pragma once

class XlsCell;

// Writes the zero-terminated UTF-16 name into cell; an empty name leaves the cell empty.
void SetNameCell(XlsCell* cell, const char16_t* name);
