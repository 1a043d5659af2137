/*
 * Runs dialogs as plain objects, with or without a window system. DoModal and Create reset the end
 * state, then hand the dialog to the installed runner or fall back to CreateHeadless, which drops
 * old items and bindings and calls OnInitDialog. Dispatch later carries messages through the map
 * to handlers; these may call EndDialog, which only records the result and closes no window
 * itself.
 */
#include "platform/dialog.h"

#include "platform/progress_dialog.h"
#include "platform/text_codec.h"

namespace tavrel {

namespace {
DialogRunner* g_runner = nullptr;
}  // namespace

void SetDialogRunner(DialogRunner* runner) { g_runner = runner; }
DialogRunner* CurrentDialogRunner() { return g_runner; }

void CDataExchange::BindControl(int id, CWnd& control) { dialog_.NoteBound(id, control); }

void DDX_Control(CDataExchange* exchange, int id, CWnd& control) {
  control.SetDlgCtrlID(id);
  if (exchange != nullptr) exchange->BindControl(id, control);
}

CDialog::CDialog(const DialogTemplate& dialogTemplate, CWnd*) : template_(dialogTemplate) {}
CDialog::~CDialog() {
  // modeless_ stays true once Create has set it, so the runner gets Forget even for a dialog that
  // has already ended.
  if (modeless_ && g_runner != nullptr) g_runner->Forget(*this);
}

void DialogRunner::ShowModeless(CDialog& dialog) { dialog.CreateHeadless(); }

INT_PTR CDialog::DoModal() {
  // A second run would rebuild the controls' objects under the window of the first.
  if (running_) return -1;
  ended_ = false;
  result_ = 0;
  if (g_runner == nullptr) {
    CreateHeadless();
    // Without a runner the result is IDCANCEL, even if OnInitDialog ended the dialog with another
    // value.
    return IDCANCEL;
  }
  // The destructor clears running_ on every way out of RunModal, an exception included; left set,
  // it would make each later DoModal return -1.
  struct Running {
    bool& flag;
    explicit Running(bool& f) : flag(f) { flag = true; }
    ~Running() { flag = false; }
  } running(running_);
  return g_runner->RunModal(*this);
}

BOOL CDialog::Create() {
  if (running_ || IsModelessOpen()) return FALSE;
  modeless_ = true;
  ended_ = false;
  result_ = 0;
  if (g_runner == nullptr) return CreateHeadless();
  g_runner->ShowModeless(*this);
  // False when the dialog ended while it was being opened, for example through EndDialog in
  // OnInitDialog.
  return !ended_;
}

void CDialog::BringWindowToTop() {
  if (IsModelessOpen() && g_runner != nullptr) g_runner->Raise(*this);
}

BOOL CDialog::CreateHeadless() {
  ended_ = false;
  // Pointers to the dialog's own items from an earlier GetDlgItem die here; bound controls only
  // lose their map entry.
  items_.clear();
  bound_.clear();
  systemMenu_.reset();
  return OnInitDialog();
}

void CDialog::EndDialog(INT_PTR result) {
  ended_ = true;
  result_ = result;
}

BOOL CDialog::OnInitDialog() {
  SetWindowText(tavrel::GbkText(template_.captionUtf8));
  CDataExchange headless(*this);
  // Binding comes before the captions: otherwise ControlObject would put the text into an item
  // object that GetDlgItem no longer returns once the member is bound.
  DoDataExchange(exchange_ != nullptr ? exchange_ : &headless);
  // Every control starts with its template caption (buttons, labels, the frames' captions).
  for (const ControlTemplate& control : template_.controls) {
    if (control.id >= 0 && control.captionUtf8[0] != '\0') {
      ControlObject(control.id)->SetWindowText(tavrel::GbkText(control.captionUtf8));
    }
  }
  return TRUE;
}

CWnd* CDialog::ControlObject(int id) { return GetDlgItem(id); }

void CDialog::DoDataExchange(CDataExchange*) {}
BOOL CDialog::PreTranslateMessage(MSG*) { return FALSE; }

const MessageMap& CDialog::GetMessageMap() const {
  static const MessageMap empty;
  return empty;
}

void CDialog::OnSysCommand(UINT id, LPARAM) {
  // Windows uses the low four bits of a system command itself, so they are masked off: 0xF063
  // compares as 0xF060.
  if ((id & 0xFFF0) == SC_CLOSE) OnCancel();
  else if ((id & 0xFFF0) == SC_MINIMIZE) iconic_ = true;
  else if ((id & 0xFFF0) == SC_RESTORE) iconic_ = false;
}

void CDialog::OnOK() { EndDialog(IDOK); }
void CDialog::OnCancel() { EndDialog(IDCANCEL); }

bool CDialog::Dispatch(MessageKind kind, int id, Notification notification, WPARAM wParam, LPARAM lParam) {
  // While a progress window is up, its work owns the program: no dialog takes a message.
  if (CProgressDlg::AnyOpen()) return false;
  // The first matching route wins and skips the defaults below, so a route for a click on IDOK
  // replaces OnOK. SysCommand and DropFiles routes match by kind alone.
  for (const MessageRoute& route : GetMessageMap()) {
    if (route.kind != kind) continue;
    if (kind == MessageKind::ControlNotification && (route.id != id || route.notification != notification)) continue;
    if (kind == MessageKind::Command && route.id != id) continue;
    route.handler(*this, wParam, lParam);
    return true;
  }
  if (kind == MessageKind::SysCommand) {
    OnSysCommand(static_cast<UINT>(wParam), lParam);
    return true;
  }
  // The OK and Cancel buttons end the dialog through OnOK and OnCancel unless the map says otherwise.
  if (kind == MessageKind::ControlNotification && notification == Notification::Clicked) {
    if (id == IDOK) {
      OnOK();
      return true;
    }
    if (id == IDCANCEL) {
      OnCancel();
      return true;
    }
  }
  return false;
}

CWnd* CDialog::GetDlgItem(int id) {
  if (auto bound = bound_.find(id); bound != bound_.end()) return bound->second;
  // An unknown id gets an empty slot, filled once, so repeated calls return the same object.
  auto& item = items_[id];
  if (!item) {
    item = std::make_unique<CWnd>();
    item->SetDlgCtrlID(id);
  }
  return item.get();
}

void CDialog::SetDlgItemText(int id, std::string_view text) { ControlObject(id)->SetWindowText(text); }
std::string CDialog::GetDlgItemText(int id) { return ControlObject(id)->GetWindowText(); }

CMenu* CDialog::GetSystemMenu(BOOL) {
  if (!systemMenu_) systemMenu_ = std::make_unique<CMenu>();
  return systemMenu_.get();
}

void CDialog::SetIcon(HICON icon, BOOL big) {
  (big ? bigIcon_ : smallIcon_) = icon;
  Touch();
}

BOOL CWinApp::InitInstance() { return TRUE; }

}  // namespace tavrel
