/*
 * Keeps a progress window's state and, while it is open, passes text, range and position to the
 * installed presenter; the shared count of open windows lets CDialog::Dispatch hold back messages.
 */
#include "platform/progress_dialog.h"

#include <algorithm>

namespace tavrel {

namespace {
ProgressPresenter* g_progress = nullptr;
int g_open = 0;
}  // namespace

void SetProgressPresenter(ProgressPresenter* presenter) { g_progress = presenter; }

CProgressDlg::~CProgressDlg() { Close(); }

bool CProgressDlg::Open() {
  if (open_) return false;
  open_ = true;
  cancelled_ = false;
  position_ = lower_;
  ++g_open;
  if (g_progress != nullptr) g_progress->Open(*this);
  return true;
}

void CProgressDlg::Close() {
  // The destructor calls Close again after an explicit one; g_open must drop once per Open.
  if (!open_) return;
  open_ = false;
  --g_open;
  if (g_progress != nullptr) g_progress->Close(*this);
}

void CProgressDlg::SetText(std::string_view textGbk) {
  text_.assign(textGbk);
  Show();
}

void CProgressDlg::SetRange(int lower, int upper) {
  lower_ = lower;
  upper_ = upper;
  position_ = upper > lower ? std::clamp(position_, lower, upper) : lower;
  Show();
}

void CProgressDlg::SetPos(int position) {
  // std::clamp needs lower <= upper; with range 0 to 10, position 50 becomes 10.
  position_ = upper_ > lower_ ? std::clamp(position, lower_, upper_) : lower_;
  Show();
}

void CProgressDlg::Show() {
  if (open_ && g_progress != nullptr) g_progress->Update(*this);
}

bool CProgressDlg::AnyOpen() { return g_open > 0; }

}  // namespace tavrel
