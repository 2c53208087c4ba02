// The contents of the two workbooks, filled into a workbook without saving it, for a front end
// that shows what an export will hold before it writes anything.
#pragma once

class CCodeplug;
class XlsWorkbook;

// The "Contacts" sheet of a decoded codeplug; false, and the workbook untouched, when the
// codeplug has no contact.
bool FillContactsWorkbook(CCodeplug& codeplug, XlsWorkbook* workbook);

// The "Analog Channel" and "Digital Channel" sheets and the credit sheet, in that order.
void FillChannelsWorkbook(CCodeplug& codeplug, XlsWorkbook* workbook);
