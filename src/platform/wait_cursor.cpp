/*
 * Counts living CWaitCursor objects in one global, so that nested ones reach the presenter as a
 * single Begin and End.
 */
#include "platform/wait_cursor.h"

namespace tavrel {

namespace {
WaitCursorPresenter* g_waitCursor = nullptr;
int g_depth = 0;
}  // namespace

void SetWaitCursorPresenter(WaitCursorPresenter* presenter) { g_waitCursor = presenter; }

CWaitCursor::CWaitCursor() {
  // The count moves even when no presenter is installed.
  if (g_depth++ == 0 && g_waitCursor != nullptr) g_waitCursor->Begin();
}

CWaitCursor::~CWaitCursor() {
  if (--g_depth == 0 && g_waitCursor != nullptr) g_waitCursor->End();
}

bool CWaitCursor::Shown() { return g_depth > 0; }

}  // namespace tavrel
