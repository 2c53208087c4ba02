/*
 * Runs a template-based dialog modally on a Qt widget that lives on DoModal's stack. DoModal
 * builds the widget, its controls and the system menu, then blocks in exec until EndDialog
 * supplies a result. Button clicks and menu choices come back through DispatchCommand and
 * DispatchSysCommand. The widget pointers kept in Impl() are valid only during that run.
 */
#include "platform/dialog.h"

#include <QTimer>
#include <QWindow>

#include "platform/qt/dialog_builder.h"
#include "platform/qt/dialog_widget.h"
#include "platform/qt/system_menu_impl.h"
#include "platform/qt/wnd_impl.h"
#include "platform/resources.h"

namespace {

// The standard window commands every system menu starts with; Minimize only for a template with
// a minimise box, since a minimised modal dialog would leave its owner blocked behind nothing.
void AddStandardCommands(CMenu& menu, bool minimizeBox) {
  menu.AppendMenu(MF_STRING, SC_RESTORE, "&Restore");
  menu.AppendMenu(MF_STRING, SC_MOVE, "&Move");
  if (minimizeBox) menu.AppendMenu(MF_STRING, SC_MINIMIZE, "Mi&nimize");
  menu.AppendMenu(MF_SEPARATOR);
  menu.AppendMenu(MF_STRING, SC_CLOSE, "&Close\tAlt+F4");
}

std::unique_ptr<CMenu> CreateSystemMenu(CDialog& dialog, QWidget* widget, bool minimizeBox) {
  auto menu = std::make_unique<CMenu>();
  MenuImpl& impl = menu->Impl();
  // Must be set before the commands are appended, since AppendMenu adds Qt actions only when a
  // QMenu is present.
  impl.menu = new QMenu(widget);
  impl.menu->setObjectName(QStringLiteral("systemMenu"));
  impl.onCommand = [&dialog](UINT id) { dialog.DispatchSysCommand(id, 0); };
  AddStandardCommands(*menu, minimizeBox);
  QObject::connect(impl.menu, &QMenu::aboutToShow, widget, [&impl, widget] {
    // The first action is Restore only because AddStandardCommands appends it first; keep that
    // order.
    QList<QAction*> actions = impl.menu->actions();
    if (!actions.isEmpty()) actions.front()->setEnabled(widget->isMinimized());  // Restore
  });
  return menu;
}

}  // namespace

CDialog::CDialog(int templateId, CWnd* parent) : m_nIDTemplate(templateId), m_pParent(parent) {}

CDialog::~CDialog() = default;

INT_PTR CDialog::DoModal() {
  const DialogTemplate* dialogTemplate = AfxFindDialogTemplate(m_nIDTemplate);
  if (dialogTemplate == nullptr) return -1;
  WndImpl& impl = Impl();
  DialogWidget widget(*this, *dialogTemplate, WidgetOf(m_pParent));
  impl.widget = &widget;
  QWidget* firstTabStop =
      CreateControls(&widget, *dialogTemplate, impl, [this](int id) { DispatchCommand(id); });
  if (dialogTemplate->style & WS_SYSMENU)
    impl.systemMenu =
        CreateSystemMenu(*this, &widget, (dialogTemplate->style & WS_MINIMIZEBOX) != 0);
  // A true result asks for the default focus; on false the focus stays where the handler left it.
  if (OnInitDialog() && firstTabStop != nullptr) firstTabStop->setFocus(Qt::OtherFocusReason);
  if (m_onShown) {
    // The member is emptied before the action runs, so a second DoModal does not repeat it. The
    // zero timer fires once exec's event loop is running.
    std::function<void()> action = std::move(m_onShown);
    m_onShown = nullptr;
    QTimer::singleShot(0, &widget, action);
  }
  int result = widget.exec();
  // The menu is a child of the local widget and the controls point into it, so both are let go
  // before the widget is destroyed.
  impl.systemMenu.reset();
  impl.controls.clear();
  impl.widget = nullptr;
  return result;
}

void CDialog::EndDialog(int result) {
  if (QWidget* widget = Impl().widget) static_cast<QDialog*>(widget)->done(result);
}

void CDialog::OnOK() { EndDialog(IDOK); }

void CDialog::OnCancel() { EndDialog(IDCANCEL); }

void CDialog::OnSysCommand(UINT id, LPARAM /*lParam*/) {
  QWidget* widget = Impl().widget;
  if (widget == nullptr) return;
  // The low four bits are masked off, so 0xF012 is handled as 0xF010.
  switch (id & 0xFFF0) {
    case SC_MINIMIZE:
      // Only a window with a minimise box can be minimised, whoever sends the command.
      if (widget->windowFlags() & Qt::WindowMinimizeButtonHint) widget->showMinimized();
      break;
    case SC_RESTORE:
      widget->showNormal();
      break;
    case SC_MOVE:
      if (QWindow* window = widget->windowHandle()) window->startSystemMove();
      break;
    case SC_CLOSE:
      // Closing leads to DialogWidget::reject, which dispatches IDCANCEL.
      widget->close();
      break;
    default:
      break;
  }
}

void CDialog::OnPaint() { Default(); }

HICON CDialog::OnQueryDragIcon() { return GetIcon(ICON_BIG); }
