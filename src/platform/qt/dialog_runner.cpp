#include "platform/qt/dialog_runner.h"

#include <QElapsedTimer>
#include <QEventLoop>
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
  DialogWindow* owner = DialogWindow::Foremost();
  DialogWindow window(dialog, owner);
  window.Initialise();
  // Modal from the first show on: the owner (and its owners) take no input until the run ends.
  // Set after the show, as exec() would, the modality would never reach the window system. A
  // dialog without an owner (the main window) blocks nothing, so the window system is not told
  // it is modal: it runs in a plain event loop instead of exec(), which would say so.
  if (owner != nullptr) window.setWindowModality(Qt::WindowModal);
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
  if (!dialog.IsEnded()) {
    if (owner != nullptr) {
      window.exec();
    } else {
      QEventLoop loop;
      QObject::connect(&window, &QDialog::finished, &loop, &QEventLoop::quit);
      loop.exec();
    }
  }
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
