/*
 * Turns Latin-1 text into UTF-8 one byte at a time; null gives an empty string.
 */
#include "export/latin1.h"

#include "base/utf8.h"

std::string Latin1ToUtf8(const char* text) {
  std::string out;
  if (text == nullptr) return out;
  // Where char is signed, 0xE9 would be negative without the cast, not code point 233.
  for (const char* p = text; *p != '\0'; ++p) AppendUtf8(static_cast<unsigned char>(*p), &out);
  return out;
}
