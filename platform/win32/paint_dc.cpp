/*
 * Ties a paint cycle to the lifetime of a CPaintDC: the constructor begins painting and the
 * destructor ends it.
 */
#include "platform/paint_dc.h"

#include "platform/win32/resource_images.h"
#include "platform/win32/wnd_impl.h"

struct PaintImpl {
  win32::PaintState state;
};

CPaintDC::CPaintDC(CWnd* wnd) : m_pImpl(std::make_unique<PaintImpl>()) {
  // Without a window the state stays empty, and the drawing calls do nothing.
  if (win32::Handle window = HandleOf(wnd)) win32::BeginPainting(window, m_pImpl->state);
}

CPaintDC::~CPaintDC() { win32::EndPainting(m_pImpl->state); }

void CPaintDC::EraseIconBackground() { win32::EraseIconBackground(m_pImpl->state); }

void CPaintDC::DrawIcon(int x, int y, HICON icon) {
  if (icon != nullptr) win32::DrawIconAt(m_pImpl->state, x, y, icon->big);
}
