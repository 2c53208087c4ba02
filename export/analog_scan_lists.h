// The analog channels whose scan list the channels workbook leaves unnamed unless asked: its
// analog sheet writes "None" in the "Scan List" column, as the importing software may expect.
#pragma once

class CCodeplug;
class XlsWorkbook;

// Fills workbook as the channels workbook, except that the analog sheet's "Scan List" names each
// channel's scan list by the digital sheet's rule ("None" for none and for an index past the
// table). Always true.
bool FillChannelsWorkbookNamingAnalogScanLists(CCodeplug& codeplug, XlsWorkbook* workbook);

// How many analog channels refer to a scan list that the codeplug holds.
int AnalogChannelsWithScanList(CCodeplug& codeplug);
