// UTF-8 <-> UTF-16 conversion for the paths and stream names of compound documents.
#pragma once

#include <string>

// Converts a zero-terminated UTF-16 text; false on an unpaired surrogate.
bool CfbUtf16ToUtf8(const char16_t* text, std::string* out);

// Converts a zero-terminated UTF-8 text; false on a malformed sequence.
bool CfbUtf8ToUtf16(const char* text, std::u16string* out);
