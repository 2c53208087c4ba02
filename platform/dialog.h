// Modal dialogs built from dialog templates: controls in template order (which is the tab order),
// the default button, Enter / Escape / close box, and button clicks routed by control ID to the
// handlers of a command table that the derived class supplies.
#pragma once

#include <functional>

#include "platform/wnd.h"

class CDialog : public CWnd {
 public:
  using Handler = void (CDialog::*)();
  // One row of a dialog's command table: a button's control ID and the member that handles it.
  struct CommandEntry {
    int id;
    Handler handler;
  };

  explicit CDialog(int templateId, CWnd* parent = nullptr);
  ~CDialog() override;

  // Shows the dialog modally; the code given to EndDialog, or -1 when it could not be created.
  virtual INT_PTR DoModal();
  void EndDialog(int result);

  // Runs once the modal dialog is up, as if the user had asked for it then.
  void RunWhenShown(std::function<void()> action);

  // Framework entry points, called by the widgets.
  void DispatchCommand(int id);
  void DispatchSysCommand(UINT id, LPARAM lParam);
  void DispatchPaint();

 protected:
  // True: the focus goes to the first control with a tab stop.
  virtual bool OnInitDialog();
  virtual void OnOK();
  virtual void OnCancel();
  // Default processing of the standard window commands (SC_MINIMIZE, SC_CLOSE, ...).
  virtual void OnSysCommand(UINT id, LPARAM lParam);
  virtual void OnPaint();
  virtual HICON OnQueryDragIcon();
  // The derived class's command table, ended by an entry with a null handler.
  virtual const CommandEntry* GetCommandMap() const;

  CWnd* GetParent() const { return m_pParent; }

 private:
  int m_nIDTemplate;
  CWnd* m_pParent;
  std::function<void()> m_onShown;
};
