#include "platform/qt/dialog_runner.h"

#include <QElapsedTimer>
#include <QTimer>
#include <cstdio>

#include "platform/qt/dialog_window.h"

namespace tavrel {

QtDialogRunner::QtDialogRunner() { SetDialogRunner(this); }

QtDialogRunner::~QtDialogRunner() {
  if (CurrentDialogRunner() == this) SetDialogRunner(nullptr);
}

INT_PTR QtDialogRunner::RunModal(CDialog& dialog) {
  QElapsedTimer timer;
  timer.start();
  DialogWindow window(dialog, DialogWindow::Foremost());
  window.Initialise();
  // Modal from the first show on: the owner (and its owners) take no input until the run ends.
  // Set after the show, as exec() would, the modality would never reach the window system.
  window.setWindowModality(Qt::WindowModal);
  window.show();
  if (DialogWindow::Timing()) {
    window.grab();  // the first paint, done now so that it is counted
    std::fprintf(stderr, "timing: dialog %u opened and painted in %.2f ms\n", dialog.TemplateId(),
                 static_cast<double>(timer.nsecsElapsed()) / 1e6);
  }
  if (opened_) {
    auto hook = opened_;
    QTimer::singleShot(0, &window, [hook, &window] { hook(window); });
  }
  if (!dialog.IsEnded()) window.exec();
  return dialog.Result();
}

void QtDialogRunner::ShowModeless(CDialog& dialog) {
  auto* window = new DialogWindow(dialog, DialogWindow::Foremost(), true);
  window->Initialise();
  window->show();
  if (opened_) {
    auto hook = opened_;
    QTimer::singleShot(0, window, [hook, window] { hook(*window); });
  }
}

void QtDialogRunner::Raise(CDialog& dialog) {
  DialogWindow* window = DialogWindow::WindowOf(dialog);
  if (window == nullptr) return;
  if (window->isMinimized()) window->showNormal();
  window->show();
  window->raise();
  window->activateWindow();
}

void QtDialogRunner::Forget(CDialog& dialog) {
  DialogWindow* window = DialogWindow::WindowOf(dialog);
  if (window == nullptr) return;
  window->Detach();
  window->hide();
  window->deleteLater();
}

}  // namespace tavrel
