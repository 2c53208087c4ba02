// The analog channels whose scan list the channels workbook leaves unnamed unless asked: its
// analog sheet writes "None" in the "Scan List" column, as the importing software may expect.
#pragma once

class CCodeplug;

// How many analog channels refer to a scan list that the codeplug holds.
int AnalogChannelsWithScanList(CCodeplug& codeplug);
