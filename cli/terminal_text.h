// Texts from a codeplug made safe to print on a terminal.
#pragma once

#include <string>
#include <string_view>

// The UTF-8 text with every control character (C0, DEL and C1) written as an escape such as
// \x1b, so that a name cannot move the cursor or change the terminal. Bytes that are not UTF-8
// are written as escapes too.
std::string TerminalText(std::string_view text);
