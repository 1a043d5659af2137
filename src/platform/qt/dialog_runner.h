#pragma once
// Modal runs and tool windows on screen: each run builds the dialog's window anew from its template, binds the
// control objects, runs OnInitDialog, and loops until the dialog ends (EndDialog, or the window is
// closed). The window is modal to the newest open window, its owner: the owner takes no input
// and cannot close until the run ends.
#include <functional>

#include "platform/dialog.h"

namespace tavrel {

class DialogWindow;

// Installs itself as the dialog runner for its lifetime.
class QtDialogRunner : public DialogRunner {
 public:
  QtDialogRunner();
  ~QtDialogRunner() override;
  INT_PTR RunModal(CDialog& dialog) override;
  // A tool window owned by the window in front; it goes on living after this returns.
  void ShowModeless(CDialog& dialog) override;
  void Raise(CDialog& dialog) override;
  void Forget(CDialog& dialog) override;

  // Called with every window once its modal loop runs (scripted runs and tests act from here).
  void SetOpenedHook(std::function<void(DialogWindow&)> hook) { opened_ = std::move(hook); }

 private:
  std::function<void(DialogWindow&)> opened_;
};

}  // namespace tavrel
