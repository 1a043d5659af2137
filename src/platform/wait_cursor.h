#pragma once

namespace tavrel {

// The busy cursor: a CWaitCursor shows it for its lifetime (nested ones count once). Without a
// window system nothing is shown; the window program installs a presenter that shows it.
class WaitCursorPresenter {
 public:
  virtual ~WaitCursorPresenter() = default;
  virtual void Begin() = 0;  // the busy cursor goes up
  virtual void End() = 0;    // the usual cursor comes back
};

void SetWaitCursorPresenter(WaitCursorPresenter* presenter);  // null: none shown

class CWaitCursor {
 public:
  CWaitCursor();
  ~CWaitCursor();
  CWaitCursor(const CWaitCursor&) = delete;
  CWaitCursor& operator=(const CWaitCursor&) = delete;

  // Whether a busy cursor is up now (any CWaitCursor alive).
  static bool Shown();
};

}  // namespace tavrel
