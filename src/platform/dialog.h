#pragma once
// Dialogs: a window built from a dialog template, with control objects bound to its controls, a
// message map, and modal runs. Without a window system a dialog still exists: its controls and
// texts live in the objects, and its handlers can be called directly.
#include <map>
#include <memory>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "platform/controls.h"
#include "platform/dialog_template.h"
#include "platform/menu.h"
#include "platform/message_map.h"
#include "platform/win_types.h"

namespace tavrel {

class CDialog;

// Control binding during DoDataExchange: each control object meets its control in the template.
// A window runner derives from it to bind each object to its widget as well.
class CDataExchange {
 public:
  explicit CDataExchange(CDialog& dialog) : dialog_(dialog) {}
  virtual ~CDataExchange() = default;
  virtual void BindControl(int id, CWnd& control);
  CDialog& Dialog() const { return dialog_; }

 private:
  CDialog& dialog_;
};

// Binds `control` to the template's control `id` (no value exchange).
void DDX_Control(CDataExchange* exchange, int id, CWnd& control);

// Runs dialogs on a window system: modally, or as tool windows that stay open beside their owner.
// Without one, DoModal and Create only create the dialog.
class DialogRunner {
 public:
  virtual ~DialogRunner() = default;
  virtual INT_PTR RunModal(CDialog& dialog) = 0;
  // Opens the dialog's window and returns at once; the window lives until the dialog ends.
  virtual void ShowModeless(CDialog& dialog);  // by default: created without a window
  // Brings the modeless dialog's window to the front and gives it the focus.
  virtual void Raise(CDialog&) {}
  // The modeless dialog is going away: its window (if any) closes now, touching it no more.
  virtual void Forget(CDialog&) {}
};
void SetDialogRunner(DialogRunner* runner);
DialogRunner* CurrentDialogRunner();

class CDialog : public CWnd {
 public:
  // `parent` is taken as the handlers pass it; the runner makes the foremost open window the owner.
  explicit CDialog(const DialogTemplate& dialogTemplate, CWnd* parent = nullptr);
  ~CDialog() override;

  const DialogTemplate& Template() const { return template_; }
  UINT TemplateId() const { return template_.id; }

  // Creates the dialog and runs it until EndDialog; returns its result. A dialog runs once at a
  // time: asked again while its run goes on, it returns -1 and the running one stays as it is.
  INT_PTR DoModal();
  bool IsRunning() const { return running_; }
  // Opens the dialog as a tool window (modeless): it stays open, the owner goes on taking input,
  // until the dialog ends (its window closed, Escape, EndDialog). False when it is open already.
  BOOL Create();
  // Whether the dialog is open as a tool window (Create, and not ended since).
  bool IsModelessOpen() const { return modeless_ && !ended_; }
  // Brings an open tool window to the front.
  void BringWindowToTop();
  // Creates the dialog without a window: binds the controls and runs OnInitDialog.
  BOOL CreateHeadless();
  void EndDialog(INT_PTR result);
  bool IsEnded() const { return ended_; }
  INT_PTR Result() const { return result_; }

  virtual BOOL OnInitDialog();
  virtual void DoDataExchange(CDataExchange* exchange);
  virtual BOOL PreTranslateMessage(MSG* message);
  virtual const MessageMap& GetMessageMap() const;
  virtual void OnSysCommand(UINT id, LPARAM parameter);
  virtual void OnOK();
  virtual void OnCancel();

  // Finds the route for a message and runs its handler. False when the map has none, or while a
  // progress window is open (progress_dialog.h): its work must not be disturbed.
  bool Dispatch(MessageKind kind, int id, Notification notification, WPARAM wParam = 0, LPARAM lParam = 0);

  // The object of control `id`: its bound member, or for a control without one (labels, group
  // boxes) the dialog's own item object, created on demand.
  CWnd* GetDlgItem(int id);
  void SetDlgItemText(int id, std::string_view text);
  std::string GetDlgItemText(int id);

  CMenu* GetSystemMenu(BOOL revert);
  void SetIcon(HICON icon, BOOL big);
  HICON GetIcon(BOOL big) const { return big ? bigIcon_ : smallIcon_; }
  bool IsIconic() const { return iconic_; }
  // Whether files and folders may be dropped onto the window (the drop message reaches the map).
  void DragAcceptFiles(BOOL accept = TRUE) { acceptsFiles_ = accept != FALSE; }
  bool AcceptsDroppedFiles() const { return acceptsFiles_; }
  void SetIconic(bool iconic) { iconic_ = iconic; }
  // A key that sends a command, wherever the focus is in the window ("Ctrl+F", "Ctrl+Shift+F":
  // the keys as people write them); added before the window is created (OnInitDialog).
  struct Accelerator {
    std::string keys;
    UINT command = 0;
  };
  void AddAccelerator(std::string keys, UINT command) { accelerators_.push_back({std::move(keys), command}); }
  const std::vector<Accelerator>& Accelerators() const { return accelerators_; }

  // The exchange in use while the dialog is created; window runners install their own.
  void SetDataExchange(CDataExchange* exchange) { exchange_ = exchange; }
  // The object that stands for control `id`: the bound member, or the dialog's own item.
  CWnd* ControlObject(int id);
  void NoteBound(int id, CWnd& control) { bound_[id] = &control; }

 private:
  const DialogTemplate& template_;
  CDataExchange* exchange_ = nullptr;
  std::map<int, std::unique_ptr<CWnd>> items_;
  std::map<int, CWnd*> bound_;
  std::unique_ptr<CMenu> systemMenu_;
  std::vector<Accelerator> accelerators_;
  HICON bigIcon_ = nullptr;
  HICON smallIcon_ = nullptr;
  bool iconic_ = false;
  bool acceptsFiles_ = false;
  bool ended_ = false;
  bool running_ = false;
  bool modeless_ = false;
  INT_PTR result_ = 0;
};

class CDialogEx : public CDialog {
 public:
  using CDialog::CDialog;
};

class CWinApp {
 public:
  virtual ~CWinApp() = default;
  virtual BOOL InitInstance();
  CDialog* m_pMainWnd = nullptr;
};

}  // namespace tavrel
