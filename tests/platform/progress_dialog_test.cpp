// The progress window's object without a window, the refusal of every message while it is up,
// and the other small services the exports use: the yes/no question and opening on the desktop.
#include "platform/progress_dialog.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "platform/desktop_open.h"
#include "platform/dialog.h"
#include "platform/message_box.h"

using namespace tavrel;

namespace {

// Notes what the window would show, one line per call.
class RecordingPresenter : public ProgressPresenter {
 public:
  // Registered for exactly as long as the object lives, so no later test reaches a destroyed
  // presenter. The destructor sets null and does not restore an earlier presenter, so only one may
  // exist at a time.
  RecordingPresenter() { SetProgressPresenter(this); }
  ~RecordingPresenter() override { SetProgressPresenter(nullptr); }
  void Open(CProgressDlg& progress) override { calls.push_back("open " + Shown(progress)); }
  void Update(CProgressDlg& progress) override { calls.push_back("update " + Shown(progress)); }
  void Close(CProgressDlg&) override { calls.push_back("close"); }
  // Gives text, range and position, as in "a 0..3@2". With an empty text the leading blank stays,
  // which is why the expected open line has two blanks.
  static std::string Shown(const CProgressDlg& progress) {
    return progress.Text() + " " + std::to_string(progress.Lower()) + ".." + std::to_string(progress.Upper()) + "@" +
           std::to_string(progress.Pos());
  }
  std::vector<std::string> calls;
};

TEST(ProgressDialog, position_stays_within_the_range_and_an_empty_range_is_busy) {
  struct Case {
    int lower, upper, asked, expected;
  };
  // The position is clamped to the range: of 0..10, asking 11 gives 10 and asking -3 gives 0.
  // Where the upper end is not above the lower one, as in 0..0 or 5..1, it stays at the lower end,
  // 0 or 5.
  for (const Case& c : {Case{0, 10, 5, 5}, Case{0, 10, 11, 10}, Case{0, 10, -3, 0}, Case{2, 4, 0, 2}, Case{0, 0, 7, 0},
                        Case{5, 1, 3, 5}}) {
    CProgressDlg progress("t");
    progress.SetRange(c.lower, c.upper);
    progress.SetPos(c.asked);
    EXPECT_EQ(progress.Pos(), c.expected) << c.lower << ".." << c.upper << " asked " << c.asked;
  }
  CProgressDlg progress("t");
  progress.SetRange(0, 10);
  progress.SetPos(8);
  progress.SetRange(0, 4);  // a smaller range keeps the position within it
  EXPECT_EQ(progress.Pos(), 4);
}

TEST(ProgressDialog, presenter_sees_open_updates_and_close_and_nothing_while_closed) {
  RecordingPresenter presenter;
  {
    CProgressDlg progress("t");
    progress.SetRange(0, 3);  // not open yet: nothing shown
    EXPECT_TRUE(progress.Open());
    // A second Open while the window is up is refused and must not reach the presenter; the list
    // below has a single open entry.
    EXPECT_FALSE(progress.Open());
    EXPECT_TRUE(CProgressDlg::AnyOpen());
    progress.SetText("a");
    progress.SetPos(2);
    // Cancelling only sets a flag for the running work to ask about: it sends no update, and the
    // window stays up until the object goes.
    progress.Cancel();
    EXPECT_TRUE(progress.IsCancelled());
  }  // closed as it goes
  EXPECT_FALSE(CProgressDlg::AnyOpen());
  EXPECT_EQ(presenter.calls, (std::vector<std::string>{"open  0..3@0", "update a 0..3@0", "update a 0..3@2", "close"}));
  // Opened again, it starts afresh: not cancelled, at the start of the range.
  CProgressDlg again("t");
  again.SetRange(1, 3);
  // Moved and cancelled before Open, so that there is something for Open to reset. The range
  // itself survives, and the position returns to its lower end, 1.
  again.SetPos(3);
  again.Cancel();
  again.Open();
  EXPECT_FALSE(again.IsCancelled());
  EXPECT_EQ(again.Pos(), 1);
}

const DialogTemplate kCountingTemplate{9, "", "MS Shell Dlg", 9, 100, 50, 0, 0, {}, {}, 0, 0, {}};

// A dialog whose one command counts its runs.
class CountingDialog : public CDialog {
 public:
  CountingDialog() : CDialog(kCountingTemplate) {}
  const MessageMap& GetMessageMap() const override {
    // Built on the first call and shared by all objects of the class. The 7 is the command number
    // that the test below dispatches.
    static const MessageMap map{Route<&CountingDialog::OnCommand>(MessageKind::Command, 7)};
    return map;
  }
  void OnCommand() { ++runs; }
  int runs = 0;
};

TEST(ProgressDialog, while_it_is_open_no_dialog_takes_a_message) {
  CountingDialog dialog;
  dialog.CreateHeadless();
  {
    CProgressDlg progress("t");
    progress.Open();
    EXPECT_FALSE(dialog.Dispatch(MessageKind::Command, 7, Notification::None));
    EXPECT_FALSE(dialog.Dispatch(MessageKind::ControlNotification, IDCANCEL, Notification::Clicked));
    // The refused Cancel click must not have ended the dialog either, or the dispatch after the
    // progress window closes would prove nothing.
    EXPECT_FALSE(dialog.IsEnded());
  }
  EXPECT_TRUE(dialog.Dispatch(MessageKind::Command, 7, Notification::None));
  // One run, not two: the command sent while the progress window was up was dropped, not kept for
  // later.
  EXPECT_EQ(dialog.runs, 1);
}

// Hears every box and question with its caption; answers 是.
class SayingYes : public MessageBoxPresenter {
 public:
  // The separator tells the two kinds of call apart in the list: ": " marks a box and "? " a
  // question.
  void Present(const std::string& caption, const std::string& text) override { heard.push_back(caption + ": " + text); }
  bool Ask(const std::string& caption, const std::string& text) override {
    heard.push_back(caption + "? " + text);
    return true;
  }
  std::vector<std::string> heard;
};

TEST(MessageBox, headless_a_box_shows_nothing_and_the_answer_is_no) {
  ShowMessageBox("shown");
  // Relies on no presenter being registered, which is why the tests that set one take it out
  // again.
  EXPECT_FALSE(AskYesNo("q?"));
}

TEST(MessageBox, the_presenter_gets_each_box_and_question_under_the_title_and_answers_them) {
  SayingYes presenter;
  SetMessageBoxPresenter(&presenter);
  SetApplicationTitle("Title");
  ShowMessageBox("shown");
  const bool answer = AskYesNo("q?");
  // The presenter and the title outlast a single test, so both are put back before the checks. The
  // answer was taken earlier, while the presenter was still there to give it.
  SetMessageBoxPresenter(nullptr);
  SetApplicationTitle("Tavrel");
  EXPECT_TRUE(answer);
  EXPECT_EQ(presenter.heard, (std::vector<std::string>{"Title: shown", "Title? q?"}));
  EXPECT_FALSE(AskYesNo("q?"));  // headless again
  EXPECT_EQ(presenter.heard.size(), 2u);
}

class CountingOpener : public DesktopOpener {
 public:
  // Notes the path before answering, so a refused path is on the list too.
  bool Open(const std::filesystem::path& path) override {
    opened.push_back(path);
    return accept;
  }
  std::vector<std::filesystem::path> opened;
  bool accept = true;
};

TEST(OpenWithDesktop, hands_every_path_to_the_opener_when_there_is_one) {
  EXPECT_FALSE(OpenWithDesktop("/a/index.html"));  // no opener: nothing started
  CountingOpener opener;
  SetDesktopOpener(&opener);
  EXPECT_TRUE(OpenWithDesktop("/b"));
  opener.accept = false;
  // The opener's own answer is handed back to the caller: false here, although "/c" did reach it.
  EXPECT_FALSE(OpenWithDesktop("/c"));
  SetDesktopOpener(nullptr);
  EXPECT_EQ(opener.opened, (std::vector<std::filesystem::path>{"/b", "/c"}));
  EXPECT_FALSE(OpenWithDesktop("/d"));
  // The size is still 2, so "/d" did not go to the opener that was removed.
  EXPECT_EQ(opener.opened.size(), 2u);
}

}  // namespace
