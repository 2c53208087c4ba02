#include "platform/qt/app_identity.h"

#include <QGuiApplication>
#include <QString>

#include "platform/qt/qt_text.h"

void NameApplication(const std::string& appName) {
  QGuiApplication::setApplicationName(DisplayText(appName.c_str()));
  // The desktop entry's file name without ".desktop"; without it the compositor would use the
  // executable's name, which names no installed entry, and the dock shows no icon of ours.
  QGuiApplication::setDesktopFileName(QStringLiteral(VARNOK_DESKTOP_ID));
}
