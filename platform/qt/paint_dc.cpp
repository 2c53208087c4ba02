/*
 * Paints on a window's widget through a QPainter that lives as long as the CPaintDC; without a
 * widget the drawing calls do nothing.
 */
#include "platform/paint_dc.h"

#include <QPainter>

#include "platform/qt/resource_images.h"
#include "platform/qt/wnd_impl.h"

struct PaintImpl {
  QWidget* widget = nullptr;
  std::unique_ptr<QPainter> painter;
};

CPaintDC::CPaintDC(CWnd* wnd) : m_pImpl(std::make_unique<PaintImpl>()) {
  m_pImpl->widget = WidgetOf(wnd);
  // Qt allows painting on a widget only during its paint event, so the object must be created and
  // destroyed within it.
  if (m_pImpl->widget) m_pImpl->painter = std::make_unique<QPainter>(m_pImpl->widget);
}

CPaintDC::~CPaintDC() = default;

void CPaintDC::EraseIconBackground() {
  if (!m_pImpl->painter) return;
  m_pImpl->painter->fillRect(m_pImpl->widget->rect(), m_pImpl->widget->palette().window());
}

void CPaintDC::DrawIcon(int x, int y, HICON icon) {
  if (!m_pImpl->painter || icon == nullptr) return;
  int width = GetSystemMetrics(SM_CXICON);
  int height = GetSystemMetrics(SM_CYICON);
  icon->icon.paint(m_pImpl->painter.get(), QRect(x, y, width, height));
}
