#include "platform/qt/qt_text.h"

#include "base/utf8.h"

namespace {

QString WithLineBreaks(QString text) {
  // Pairs go first; otherwise "\r\n" would become two line breaks.
  text.replace(QLatin1String("\r\n"), QLatin1String("\n"));
  text.replace(QLatin1Char('\r'), QLatin1Char('\n'));
  return text;
}

}  // namespace

QString DisplayText(const char* text) {
  if (text == nullptr) return QString();
  // The same reading as the Win32 backend's, so both show the same characters.
  const std::u16string wide = Utf8ToUtf16Text(text);
  return WithLineBreaks(QString::fromUtf16(wide.data(), static_cast<qsizetype>(wide.size())));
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

std::string ToUtf8(const QString& text) {
  const std::u16string_view wide(reinterpret_cast<const char16_t*>(text.utf16()),
                                 static_cast<std::size_t>(text.size()));
  return Utf16ToUtf8Text(wide);
}
