// Private to the layer: 8-bit texts of the application to and from Qt strings.
#pragma once

#include <QString>
#include <string>

// Latin-1 text with "\r" (or "\r\n") turned into a line break.
QString DisplayText(const char* text);
// The same for UTF-16 text, every character kept.
QString DisplayText(const char16_t* text);
// Static-text prefix processing: "&&" shows one "&", a single "&" (the mnemonic mark) is dropped.
QString WithoutPrefix(const QString& text);
std::string ToLatin1(const QString& text);
