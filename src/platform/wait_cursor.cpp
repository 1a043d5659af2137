#include "platform/wait_cursor.h"

namespace tavrel {

namespace {
WaitCursorPresenter* g_presenter = nullptr;
int g_depth = 0;
}  // namespace

void SetWaitCursorPresenter(WaitCursorPresenter* presenter) { g_presenter = presenter; }

CWaitCursor::CWaitCursor() {
  if (g_depth++ == 0 && g_presenter != nullptr) g_presenter->Begin();
}

CWaitCursor::~CWaitCursor() {
  if (--g_depth == 0 && g_presenter != nullptr) g_presenter->End();
}

bool CWaitCursor::Shown() { return g_depth > 0; }

}  // namespace tavrel
