#include "platform/qt/wait_cursor.h"

#include <QApplication>
#include <QCursor>

namespace tavrel {

namespace {
bool g_shown = false;

void Show() {
  QApplication::setOverrideCursor(Qt::WaitCursor);
  QGuiApplication::sync();  // to the window system now, not at the next turn of the event loop
  g_shown = true;
}

void Hide() {
  QApplication::restoreOverrideCursor();
  QGuiApplication::sync();
  g_shown = false;
}
}  // namespace

QtWaitCursorPresenter::QtWaitCursorPresenter() { SetWaitCursorPresenter(this); }
QtWaitCursorPresenter::~QtWaitCursorPresenter() {
  if (g_shown) Hide();
  SetWaitCursorPresenter(nullptr);
}

void QtWaitCursorPresenter::Begin() {
  if (!g_shown) Show();
}

void QtWaitCursorPresenter::End() {
  if (g_shown) Hide();
}

QtWaitCursorPresenter::Pause::Pause() : paused_(g_shown) {
  if (paused_) Hide();
}

QtWaitCursorPresenter::Pause::~Pause() {
  if (paused_) Show();
}

}  // namespace tavrel
