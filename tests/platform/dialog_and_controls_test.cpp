// Modal runs of one dialog object, disabled combo entries and the busy cursor, without a window.
#include <gtest/gtest.h>

#include "platform/controls.h"
#include "platform/dialog.h"
#include "platform/wait_cursor.h"

using namespace tavrel;

namespace {

const DialogTemplate kTemplate{7, "", "MS Shell Dlg", 9, 100, 50, 0, 0, {}, {}, 0, 0, {}};

// A runner whose run asks the same dialog for a second run, as a second menu click would.
class ReenteringRunner : public DialogRunner {
 public:
  INT_PTR RunModal(CDialog& dialog) override {
    ++runs;
    if (runs == 1) nested = dialog.DoModal();
    running = dialog.IsRunning();
    dialog.EndDialog(IDOK);
    return dialog.Result();
  }
  int runs = 0;
  INT_PTR nested = 0;
  bool running = false;
};

TEST(DoModal, while_the_dialog_runs_refuses_a_second_run) {
  ReenteringRunner runner;
  SetDialogRunner(&runner);
  CDialog dialog(kTemplate);
  EXPECT_EQ(dialog.DoModal(), IDOK);
  EXPECT_EQ(runner.runs, 1);
  EXPECT_EQ(runner.nested, -1);
  EXPECT_TRUE(runner.running);
  EXPECT_FALSE(dialog.IsRunning());
  // Once ended, it runs again.
  EXPECT_EQ(dialog.DoModal(), IDOK);
  EXPECT_EQ(runner.runs, 2);
  SetDialogRunner(nullptr);
}

TEST(ComboBox, disabled_entries_are_remembered_until_reset) {
  CComboBox combo;
  for (const char* text : {"a", "-", "b", "-"}) combo.AddString(text);
  combo.EnableEntry(3, false);
  combo.EnableEntry(1, false);
  combo.EnableEntry(9, false);  // out of range: ignored
  EXPECT_TRUE(combo.IsEntryEnabled(0));
  EXPECT_FALSE(combo.IsEntryEnabled(1));
  EXPECT_TRUE(combo.IsEntryEnabled(2));
  EXPECT_FALSE(combo.IsEntryEnabled(3));
  combo.EnableEntry(1, true);
  EXPECT_TRUE(combo.IsEntryEnabled(1));
  EXPECT_EQ(combo.SetCurSel(3), 3);  // the program may still select it
  combo.ResetContent();
  combo.AddString("x");
  combo.AddString("y");
  EXPECT_TRUE(combo.IsEntryEnabled(1));
}

class CountingPresenter : public WaitCursorPresenter {
 public:
  void Begin() override { ++begun; }
  void End() override { ++ended; }
  int begun = 0;
  int ended = 0;
};

TEST(WaitCursor, nested_waits_show_it_once) {
  CountingPresenter presenter;
  SetWaitCursorPresenter(&presenter);
  {
    CWaitCursor outer;
    EXPECT_TRUE(CWaitCursor::Shown());
    { CWaitCursor inner; }
    EXPECT_EQ(presenter.ended, 0);
  }
  EXPECT_EQ(presenter.begun, 1);
  EXPECT_EQ(presenter.ended, 1);
  EXPECT_FALSE(CWaitCursor::Shown());
  SetWaitCursorPresenter(nullptr);
}

}  // namespace
