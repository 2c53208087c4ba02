// Conversion of the codeplug's 8-bit texts (one byte per character, read as Latin-1) for output
// on UTF-8 terminals and windows.
#pragma once

#include <string>

// Each byte of the zero-terminated text as the Unicode character of the same number, in UTF-8;
// a null text gives the empty text.
std::string Latin1ToUtf8(const char* text);
