// Private to the layer: the application's UTF-8 texts to and from Qt strings.
#pragma once

#include <QString>
#include <string>

// UTF-8 text (bytes that are not UTF-8 read as Latin-1) with "\r" (or "\r\n") turned into a line
// break.
QString DisplayText(const char* text);
// Static-text prefix processing: "&&" shows one "&", a single "&" (the mnemonic mark) is dropped.
QString WithoutPrefix(const QString& text);
std::string ToUtf8(const QString& text);
