/*
 * Converts texts for display, with null pointers giving an empty string.
 */
#include "platform/qt/qt_text.h"

namespace {

QString WithLineBreaks(QString text) {
  // Pairs go first; otherwise "\r\n" would become two line breaks.
  text.replace(QLatin1String("\r\n"), QLatin1String("\n"));
  text.replace(QLatin1Char('\r'), QLatin1Char('\n'));
  return text;
}

}  // namespace

QString DisplayText(const char* text) {
  return WithLineBreaks(QString::fromLatin1(text == nullptr ? "" : text));
}

QString DisplayText(const char16_t* text) {
  return WithLineBreaks(text == nullptr ? QString() : QString::fromUtf16(text));
}

QString WithoutPrefix(const QString& text) {
  QString result;
  for (qsizetype i = 0; i < text.size(); ++i) {
    // Skips the mark and keeps the character after it: "R&&D" gives "R&D", "&Name" gives "Name". A
    // final "&" stays.
    if (text[i] == QLatin1Char('&') && i + 1 < text.size()) ++i;
    result += text[i];
  }
  return result;
}

std::string ToLatin1(const QString& text) { return text.toLatin1().toStdString(); }
