/*
 * Runs a CDialog as a modal Win32 dialog. DoModal finds the template, picks an owner and blocks in
 * RunModalDialog, while a local Host passes the system's messages on to the dialog's handlers. The
 * window handle in Impl() is set at initialisation and cleared on destruction, and EndDialog
 * depends on it.
 */
#include "platform/dialog.h"

#include "platform/resources.h"
#include "platform/win32/resource_images.h"
#include "platform/win32/template_bytes.h"
#include "platform/win32/wnd_impl.h"
#include "platform/win_app.h"

CDialog::CDialog(int templateId, CWnd* parent) : m_nIDTemplate(templateId), m_pParent(parent) {}

CDialog::~CDialog() = default;

INT_PTR CDialog::DoModal() {
  const DialogTemplate* dialogTemplate = AfxFindDialogTemplate(m_nIDTemplate);
  // An unknown template ID gives -1, the same value RunModalDialog uses for failure.
  if (dialogTemplate == nullptr) return -1;

  // Hands the system's messages to the dialog's handlers.
  class Host : public win32::DialogHost {
   public:
    explicit Host(CDialog& dialog) : dialog_(dialog) {}
    bool OnInit(win32::Handle window) override {
      // Set before OnInitDialog, so that the handler can already reach the window and its
      // controls.
      dialog_.Impl().window = window;
      return dialog_.OnInitDialog();
    }
    void OnCommand(int id) override { dialog_.DispatchCommand(id); }
    void OnSysCommand(unsigned id, std::intptr_t lParam) override {
      dialog_.DispatchSysCommand(id, lParam);
    }
    void OnPaint() override { dialog_.DispatchPaint(); }
    win32::Handle OnQueryDragIcon() override {
      HICON icon = dialog_.OnQueryDragIcon();
      return icon ? icon->big : nullptr;
    }
    void OnShown() override {
      if (!dialog_.m_onShown) return;
      // Taken out and cleared before it runs, so the action runs once and may itself set a new
      // m_onShown without losing it.
      std::function<void()> action = std::move(dialog_.m_onShown);
      dialog_.m_onShown = nullptr;
      action();
    }
    void OnDestroy() override {
      // The menu object belongs to this window, so a later DoModal must not find it.
      dialog_.Impl().systemMenu.reset();
      dialog_.Impl().window = nullptr;
    }

   private:
    CDialog& dialog_;
  };

  // Owned by the given parent, else by the main window (unless this is the main window), else
  // by the active window.
  win32::Handle owner = HandleOf(m_pParent);
  if (owner == nullptr && AfxGetMainWnd() != this) owner = HandleOf(AfxGetMainWnd());
  if (owner == nullptr && AfxGetMainWnd() == nullptr) owner = win32::ActiveWindow();
  Host host(*this);
  std::intptr_t result = win32::RunModalDialog(BuildTemplateBytes(*dialogTemplate), owner, host);
  // Also covers a run that ended without OnDestroy, for example when the dialog could not be
  // created.
  Impl().window = nullptr;
  return static_cast<INT_PTR>(result);
}

void CDialog::EndDialog(int result) {
  // Without a live window there is nothing to end, so the call does nothing.
  if (win32::Handle window = Impl().window) win32::EndModalDialog(window, result);
}

void CDialog::OnOK() { EndDialog(IDOK); }

void CDialog::OnCancel() { EndDialog(IDCANCEL); }

// The system's own handling: minimise, move, close, the keyboard menu and the rest.
void CDialog::OnSysCommand(UINT /*id*/, LPARAM /*lParam*/) { Default(); }

void CDialog::OnPaint() { Default(); }

HICON CDialog::OnQueryDragIcon() { return GetIcon(ICON_BIG); }
