#include "platform/message_box.h"

#include <QApplication>
#include <QMessageBox>

#include "platform/qt/qt_text.h"
#include "platform/qt/wnd_impl.h"
#include "platform/win_app.h"

namespace {

QMessageBox::Icon IconOf(UINT type) {
  switch (type & MB_ICONMASK) {
    case MB_ICONSTOP:
      return QMessageBox::Critical;
    case MB_ICONQUESTION:
      return QMessageBox::Question;
    case MB_ICONINFORMATION:
      return QMessageBox::Information;
    default:
      return QMessageBox::Warning;  // exclamation mark, also for an OK-only box without icon
  }
}

QWidget* OwnerWidget() {
  // An open modal dialog comes first, so the box belongs to the window the user is working in;
  // otherwise the main window owns it.
  if (QWidget* modal = QApplication::activeModalWidget()) return modal;
  return WidgetOf(AfxGetMainWnd());
}

}  // namespace

int AfxMessageBox(const char* text, UINT type) {
  QMessageBox box(IconOf(type), DisplayText(AfxGetAppName()), DisplayText(text), QMessageBox::Ok,
                  OwnerWidget());
  box.setTextFormat(Qt::PlainText);
  box.exec();
  return IDOK;
}
