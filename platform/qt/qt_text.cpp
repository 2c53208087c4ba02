#include "platform/qt/qt_text.h"

QString DisplayText(const char* text) {
  QString result = QString::fromLatin1(text == nullptr ? "" : text);
  result.replace(QLatin1String("\r\n"), QLatin1String("\n"));
  result.replace(QLatin1Char('\r'), QLatin1Char('\n'));
  return result;
}

QString WithoutPrefix(const QString& text) {
  QString result;
  for (qsizetype i = 0; i < text.size(); ++i) {
    if (text[i] == QLatin1Char('&') && i + 1 < text.size()) ++i;
    result += text[i];
  }
  return result;
}

std::string ToLatin1(const QString& text) { return text.toLatin1().toStdString(); }
