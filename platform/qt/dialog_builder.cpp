/*
 * Turns a dialog template into Qt child widgets. CreateControls sets the dialog's font, measures
 * the base units from it, and then creates, places and wires the controls one by one. Template
 * coordinates are in dialog units and become pixels through those base units, so the font has to
 * be settled before anything is placed. The dialog owns the widgets as their Qt parent;
 * impl.controls merely points to them.
 */
#include "platform/qt/dialog_builder.h"

#include <QFontMetrics>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>

#include "platform/qt/qt_text.h"
#include "platform/qt/resource_images.h"
#include "platform/qt/wnd_impl.h"
#include "platform/resources.h"

namespace {

QRect PixelRect(const DialogControl& control, DialogBaseUnits base) {
  return QRect(DialogXToPixels(control.x, base), DialogYToPixels(control.y, base),
               DialogXToPixels(control.cx, base), DialogYToPixels(control.cy, base));
}

QWidget* CreateButton(QWidget* dialog, const DialogControl& control) {
  // The "&" stays in the text, because a push button reads it as its mnemonic mark.
  auto* button = new QPushButton(DisplayText(control.text), dialog);
  button->setAutoDefault(true);  // a focused button is the one Enter presses
  // The default button is the one Enter presses while no other button has the focus.
  button->setDefault(control.kind == ControlKind::kDefPushButton);
  return button;
}

QWidget* CreateStaticText(QWidget* dialog, const DialogControl& control) {
  QString text = DisplayText(control.text);
  // With SS_NOPREFIX an "&" is an ordinary character and must survive.
  auto* label = new QLabel((control.style & SS_NOPREFIX) ? text : WithoutPrefix(text), dialog);
  // Otherwise QLabel would guess the format and could render text that looks like markup.
  label->setTextFormat(Qt::PlainText);
  label->setWordWrap(true);
  label->setAlignment(Qt::AlignLeft | Qt::AlignTop);
  if (control.style & SS_SUNKEN) label->setFrameStyle(QFrame::Panel | QFrame::Sunken);
  return label;
}

QWidget* CreateEdit(QWidget* dialog, const DialogControl& control) {
  auto* edit = new QLineEdit(DisplayText(control.text), dialog);
  edit->setFrame((control.style & WS_BORDER) != 0);
  if (control.style & ES_READONLY) {
    edit->setReadOnly(true);
    QPalette palette = edit->palette();
    // A read-only field takes the window colour as its background, so it does not look editable.
    palette.setColor(QPalette::Base, palette.color(QPalette::Window));
    edit->setPalette(palette);
  }
  return edit;
}

// A picture control takes the size of its image, as the classic static picture does.
QWidget* CreatePicture(QWidget* dialog, const DialogControl& control) {
  auto* label = new QLabel(dialog);
  QPixmap pixmap;
  if (control.kind == ControlKind::kStaticBitmap) {
    pixmap = AfxLoadBitmap(control.image);
  } else if (HICON icon = AfxLoadIcon(control.image)) {
    int size = GetSystemMetrics(SM_CXICON);
    pixmap = icon->icon.pixmap(size, size);
  }
  // If the image could not be loaded the pixmap is null, and PlaceControl falls back to the
  // template's size.
  label->setPixmap(pixmap);
  return label;
}

QWidget* CreateControl(QWidget* dialog, const DialogControl& control) {
  switch (control.kind) {
    case ControlKind::kPushButton:
    case ControlKind::kDefPushButton:
      return CreateButton(dialog, control);
    case ControlKind::kStaticText:
      return CreateStaticText(dialog, control);
    case ControlKind::kEdit:
      return CreateEdit(dialog, control);
    case ControlKind::kStaticBitmap:
    case ControlKind::kStaticIcon:
      return CreatePicture(dialog, control);
  }
  // Reached for a kind outside the cases above; CreateControls skips the null.
  return nullptr;
}

void PlaceControl(QWidget* widget, const DialogControl& control, DialogBaseUnits base) {
  QRect rect = PixelRect(control, base);
  if (control.kind == ControlKind::kStaticBitmap || control.kind == ControlKind::kStaticIcon) {
    auto* label = static_cast<QLabel*>(widget);
    // The size is in device-independent pixels: a 64 x 64 pixmap with a pixel ratio of 2 takes 32
    // x 32. The position still comes from the template.
    QSize size =
        label->pixmap().isNull() ? rect.size() : label->pixmap().deviceIndependentSize().toSize();
    rect.setSize(size);
  }
  widget->setGeometry(rect);
}

}  // namespace

QFont DialogFont(const DialogTemplate& dialogTemplate) {
  QFont font(QStringLiteral("Sans Serif"));
  font.setStyleHint(QFont::SansSerif);
  // Qt accepts only point sizes above zero, so a template without one gets 8.
  font.setPointSize(dialogTemplate.pointSize > 0 ? dialogTemplate.pointSize : 8);
  return font;
}

// Takes the horizontal unit from the width of the 52 letters laid out as one string, and the
// vertical unit from the font's height.
DialogBaseUnits MeasureBaseUnits(const QFont& font) {
  QFontMetrics metrics(font);
  int width = metrics.horizontalAdvance(
      QStringLiteral("ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz"));
  return DialogBaseUnits{AverageCharWidth(width), metrics.height()};
}

QWidget* CreateControls(QWidget* dialog, const DialogTemplate& dialogTemplate, WndImpl& impl,
                        const std::function<void(int)>& onCommand) {
  dialog->setFont(DialogFont(dialogTemplate));
  // Measured with the font the dialog now has, which the child widgets inherit.
  DialogBaseUnits base = MeasureBaseUnits(dialog->font());
  QWidget* firstTabStop = nullptr;
  QWidget* previousTabStop = nullptr;
  for (const DialogControl& control : dialogTemplate.controls) {
    QWidget* widget = CreateControl(dialog, control);
    if (widget == nullptr) continue;
    PlaceControl(widget, control, base);
    if (auto* button = qobject_cast<QPushButton*>(widget)) {
      // The ID is copied into the handler, so a click does not depend on the template entry.
      int id = control.id;
      QObject::connect(button, &QPushButton::clicked, dialog, [onCommand, id] { onCommand(id); });
    }
    // Controls with IDC_STATIC share that one ID, so it could not tell them apart as a key.
    if (control.id != IDC_STATIC) {
      widget->setObjectName(QStringLiteral("control%1").arg(control.id));
      impl.controls[control.id] = widget;
    }
    if (control.style & WS_TABSTOP) {
      widget->setFocusPolicy(Qt::StrongFocus);
      // Chains each tab stop to the one before it; controls without WS_TABSTOP between them are
      // passed over.
      if (previousTabStop != nullptr) QWidget::setTabOrder(previousTabStop, widget);
      if (firstTabStop == nullptr) firstTabStop = widget;
      previousTabStop = widget;
    } else if (qobject_cast<QPushButton*>(widget) != nullptr) {
      // Without WS_TABSTOP a button can still be clicked into focus, but Tab does not reach it.
      widget->setFocusPolicy(Qt::ClickFocus);
    }
  }
  // The fixed size keeps the user from resizing a dialog whose controls have fixed positions.
  dialog->setFixedSize(DialogXToPixels(dialogTemplate.cx, base),
                       DialogYToPixels(dialogTemplate.cy, base));
  return firstTabStop;
}
