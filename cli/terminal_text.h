// Texts from a codeplug made safe to print on a terminal.
#pragma once

#include <string>

// The zero-terminated UTF-16 text as UTF-8, with every control character (C0, DEL and C1) written
// as an escape such as \x1b, so that a name cannot move the cursor or change the terminal. An
// unpaired surrogate becomes U+FFFD.
std::string TerminalText(const char16_t* text);
