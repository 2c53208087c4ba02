// A window of the layer: text access to its controls by ID, icons, the minimised state and the
// system menu. The widgets behind it stay private to the layer.
#pragma once

#include <memory>
#include <string>

#include "platform/afx_types.h"

class CMenu;
struct WndImpl;

class CWnd {
 public:
  CWnd();
  virtual ~CWnd();
  CWnd(const CWnd&) = delete;
  CWnd& operator=(const CWnd&) = delete;

  // Sets the text of control `id` (UTF-8).
  void SetDlgItemText(int id, const char* text);
  // The text of control `id` in UTF-8; its length in bytes, or 0 when there is no such control.
  int GetDlgItemText(int id, std::string& out) const;
  void SetIcon(HICON icon, bool big);
  HICON GetIcon(bool big) const;
  // True while the window is minimised.
  bool IsIconic() const;
  void GetClientRect(CRect* rect) const;
  // The window's system menu; null when its style has none.
  CMenu* GetSystemMenu(bool revert);
  // Asks the window to repaint itself.
  void Invalidate();

  WndImpl& Impl() const { return *m_pImpl; }

 protected:
  // Default processing of the message being handled (for example the standard painting).
  void Default();

 private:
  std::unique_ptr<WndImpl> m_pImpl;
};
