/*
 * Translates Qt events into calls on the owning CDialog, which decides what they mean. Cancelling
 * and F1 become commands, painting goes through DispatchPaint, and the menu keys or a right click
 * open the owner's system menu. The owner is held by reference and must outlive the widget.
 */
#include "platform/qt/dialog_widget.h"

#include <QContextMenuEvent>
#include <QKeyEvent>
#include <QShortcut>

#include "platform/dialog.h"
#include "platform/dialog_template.h"
#include "platform/qt/qt_text.h"
#include "platform/qt/system_menu_impl.h"
#include "platform/qt/wnd_impl.h"

namespace {

Qt::WindowFlags FlagsOf(const DialogTemplate& dialogTemplate) {
  // CustomizeWindowHint drops Qt's default title bar buttons, so just those the template's style
  // asks for appear.
  Qt::WindowFlags flags = Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint;
  if (dialogTemplate.style & WS_SYSMENU)
    flags |= Qt::WindowSystemMenuHint | Qt::WindowCloseButtonHint;
  if (dialogTemplate.style & WS_MINIMIZEBOX) flags |= Qt::WindowMinimizeButtonHint;
  return flags;
}

}  // namespace

DialogWidget::DialogWidget(CDialog& owner, const DialogTemplate& dialogTemplate, QWidget* parent)
    : QDialog(parent, FlagsOf(dialogTemplate)), m_owner(owner) {
  setWindowTitle(DisplayText(dialogTemplate.caption));
  setObjectName(QStringLiteral("dialog%1").arg(dialogTemplate.id));
  // Alt+Space, and the context-menu keys, since window managers keep Alt+Space for their own
  // window menu.
  for (const QKeySequence& keys :
       {QKeySequence(Qt::ALT | Qt::Key_Space), QKeySequence(Qt::SHIFT | Qt::Key_F10),
        QKeySequence(Qt::Key_Menu)}) {
    auto* menuKey = new QShortcut(keys, this);
    connect(menuKey, &QShortcut::activated, this,
            [this] { OpenSystemMenu(mapToGlobal(QPoint(0, 0))); });
  }
}

// Escape and the close box arrive here. The base version is not called, so the dialog stays open
// unless the command's handler ends it.
void DialogWidget::reject() { m_owner.DispatchCommand(IDCANCEL); }

void DialogWidget::paintEvent(QPaintEvent* event) {
  WndImpl& impl = m_owner.Impl();
  // Lets the owner's paint handler run Qt's own painting. It holds the event pointer, which is
  // valid only during this call, so it is cleared afterwards.
  impl.defaultProcessing = [this, event] { QDialog::paintEvent(event); };
  m_owner.DispatchPaint();
  impl.defaultProcessing = nullptr;
}

// A right click on the dialog background (no control takes it) opens the system menu.
void DialogWidget::contextMenuEvent(QContextMenuEvent* event) {
  OpenSystemMenu(event->globalPos());
  event->accept();
}

void DialogWidget::keyPressEvent(QKeyEvent* event) {
  if (event->key() == Qt::Key_F1 && event->modifiers() == Qt::NoModifier) {
    m_owner.DispatchCommand(ID_HELP);
    return;
  }
  // Qt's handling of Enter and Escape depends on this call.
  QDialog::keyPressEvent(event);
}

void DialogWidget::OpenSystemMenu(const QPoint& globalPos) {
  if (CMenu* menu = m_owner.GetSystemMenu(false)) PopupSystemMenu(menu->Impl(), globalPos);
}
