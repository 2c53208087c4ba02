// Number texts of the workbooks, written and read the same way whatever the user's locale is:
// "%d" and "%u" decimal, "%lf" with a point and six decimals.
#pragma once

#include <cstddef>
#include <cstdint>

// Room for every text these helpers write, terminating zero included (also holds a 16-character
// record name and its zero).
inline constexpr std::size_t kCellTextSize = 32;

// "%d" into out (kCellTextSize bytes); returns out.
char* FormatDecimal(char* out, int value);
// "%u" into out; returns out.
char* FormatUnsigned(char* out, std::uint32_t value);
// "%lf" into out, always with a point: 445.125 gives "445.125000"; returns out. A number too
// long for the buffer (never a codeplug frequency) gives the empty text.
char* FormatMhz(char* out, double mhz);
// "Slot %d" into out; returns out.
char* FormatSlot(char* out, int slot);
// The seconds of a finite time-out step (1 and up): 15 each.
inline constexpr int TimeoutSeconds(int step) { return 15 * step; }
// The time-out text of a step: "Infinite" for 0, its seconds otherwise; returns out.
char* FormatTimeout(char* out, int step);
