#include "platform/wnd.h"

#include <QLabel>
#include <QLineEdit>
#include <QPushButton>

#include "platform/qt/qt_text.h"
#include "platform/qt/resource_images.h"
#include "platform/qt/wnd_impl.h"

CWnd::CWnd() : m_pImpl(std::make_unique<WndImpl>()) {}

// Defaulted here rather than in the header because destroying the WndImpl needs its complete type.
CWnd::~CWnd() = default;

namespace {

// Puts an already converted text on an edit box, a button or a static text.
void SetControlText(QWidget* control, const QString& text) {
  if (auto* edit = qobject_cast<QLineEdit*>(control)) {
    edit->setText(text);
  } else if (auto* button = qobject_cast<QPushButton*>(control)) {
    button->setText(text);
  } else if (auto* label = qobject_cast<QLabel*>(control)) {
    label->setText(WithoutPrefix(text));
  }
}

}  // namespace

void CWnd::SetDlgItemText(int id, const char* text) {
  auto found = m_pImpl->controls.find(id);
  if (found == m_pImpl->controls.end() || !found->second) return;
  SetControlText(found->second, DisplayText(text));
}

int CWnd::GetDlgItemText(int id, std::string& out) const {
  out.clear();
  auto found = m_pImpl->controls.find(id);
  if (found == m_pImpl->controls.end() || !found->second) return 0;
  QWidget* control = found->second;
  if (auto* edit = qobject_cast<QLineEdit*>(control)) {
    out = ToUtf8(edit->text());
  } else if (auto* button = qobject_cast<QPushButton*>(control)) {
    out = ToUtf8(button->text());
  } else if (auto* label = qobject_cast<QLabel*>(control)) {
    out = ToUtf8(label->text());
  }
  return static_cast<int>(out.size());
}

// The handle is stored even without a widget, so GetIcon still returns it. A null icon clears the
// stored handle but leaves the icon the window already shows.
void CWnd::SetIcon(HICON icon, bool big) {
  (big ? m_pImpl->bigIcon : m_pImpl->smallIcon) = icon;
  // Qt keeps one icon set per window; its sizes serve as both the big and the small icon.
  if (m_pImpl->widget && icon != nullptr) m_pImpl->widget->setWindowIcon(icon->icon);
}

HICON CWnd::GetIcon(bool big) const { return big ? m_pImpl->bigIcon : m_pImpl->smallIcon; }

bool CWnd::IsIconic() const { return m_pImpl->widget && m_pImpl->widget->isMinimized(); }

void CWnd::GetClientRect(CRect* rect) const {
  *rect = CRect{};
  if (!m_pImpl->widget) return;
  QRect r = m_pImpl->widget->rect();
  *rect = CRect{0, 0, r.width(), r.height()};
}

CMenu* CWnd::GetSystemMenu(bool /*revert*/) { return m_pImpl->systemMenu.get(); }

// update() only schedules a repaint, so several calls before the event loop runs may end in one
// paint.
void CWnd::Invalidate() {
  if (m_pImpl->widget) m_pImpl->widget->update();
}

void CWnd::Default() {
  if (m_pImpl->defaultProcessing) m_pImpl->defaultProcessing();
}
