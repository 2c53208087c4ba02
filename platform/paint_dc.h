// Painting of a window while it handles its paint message: erase the icon background, draw icons.
#pragma once

#include <memory>

#include "platform/afx_types.h"

class CWnd;
struct PaintImpl;

class CPaintDC {
 public:
  explicit CPaintDC(CWnd* wnd);
  ~CPaintDC();
  CPaintDC(const CPaintDC&) = delete;
  CPaintDC& operator=(const CPaintDC&) = delete;

  // What the erase-icon-background message does: fills the client area with the window colour.
  void EraseIconBackground();
  void DrawIcon(int x, int y, HICON icon);

 private:
  std::unique_ptr<PaintImpl> m_pImpl;
};
