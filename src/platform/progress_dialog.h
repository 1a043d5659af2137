#pragma once
// A progress window: a line of text, a bar and a 取消 button, modal over the program's windows
// while a long piece of work runs in the handler that opened it. The work tells it how far it
// has come (SetPos) and asks whether the user wants it stopped (IsCancelled). The window program
// installs a presenter that puts it on screen and lets the windows repaint between the steps;
// without one (headless, tests) the object only keeps what it was told.
#include <string>
#include <string_view>

namespace tavrel {

class CProgressDlg;

class ProgressPresenter {
 public:
  virtual ~ProgressPresenter() = default;
  // The window goes up, modal: no other window takes input until Close.
  virtual void Open(CProgressDlg& progress) = 0;
  // Shows the progress's text, range and position now; a click on 取消 meanwhile calls Cancel.
  virtual void Update(CProgressDlg& progress) = 0;
  virtual void Close(CProgressDlg& progress) = 0;
};

void SetProgressPresenter(ProgressPresenter* presenter);  // null: headless

class CProgressDlg {
 public:
  explicit CProgressDlg(std::string_view titleGbk) : title_(titleGbk) {}
  ~CProgressDlg();  // closes the window if it is still up
  CProgressDlg(const CProgressDlg&) = delete;
  CProgressDlg& operator=(const CProgressDlg&) = delete;

  // Opens the window (once; false when it is open already), not cancelled, at the range's start.
  bool Open();
  void Close();
  bool IsOpen() const { return open_; }

  void SetText(std::string_view textGbk);
  // The bar's range; an empty range (upper <= lower) shows a busy bar without a position.
  void SetRange(int lower, int upper);
  // The position, kept within the range; shown at once.
  void SetPos(int position);
  // What 取消 does: the work stops at its next look at IsCancelled.
  void Cancel() { cancelled_ = true; }
  bool IsCancelled() const { return cancelled_; }

  const std::string& Title() const { return title_; }
  const std::string& Text() const { return text_; }
  int Lower() const { return lower_; }
  int Upper() const { return upper_; }
  int Pos() const { return position_; }

  // Whether any progress window is open now (the program's other windows then take no input).
  static bool AnyOpen();

 private:
  void Show();

  std::string title_;
  std::string text_;
  int lower_ = 0;
  int upper_ = 100;
  int position_ = 0;
  bool open_ = false;
  bool cancelled_ = false;
};

}  // namespace tavrel
