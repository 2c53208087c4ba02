// The two 8-bit forms the layer is given and their UTF-16 forms for the wide API: display texts
// are Latin-1 (as codeplugs store them), paths are UTF-8.
#pragma once

#include <string>

// Every byte becomes the code point of the same value.
std::u16string Latin1ToUtf16(const std::string& text);
// Code points above 0xFF become "?".
std::string Utf16ToLatin1(const std::u16string& text);
// A byte sequence that is not UTF-8 is read as Latin-1 instead, so no name becomes unreadable.
std::u16string Utf8ToUtf16(const std::string& text);
// Unpaired surrogates become U+FFFD.
std::string Utf16ToUtf8(const std::u16string& text);
