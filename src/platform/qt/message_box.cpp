/*
 * Shows warnings and yes/no questions modally over the foremost dialog window, and can also answer
 * such boxes unattended. Presenting a box refreshes the open windows and then blocks in exec(),
 * whose nested event loop keeps timers running. That is how the closer's poll, on the same thread,
 * finds the active box, records it and clicks a button, which lets the blocked call return.
 */
#include "platform/qt/message_box.h"

#include <QApplication>
#include <QMessageBox>
#include <QPushButton>

#include "platform/qt/dialog_window.h"
#include "platform/qt/text.h"
#include "platform/qt/translation.h"
#include "platform/qt/wait_cursor.h"

namespace tavrel {

QtMessageBoxPresenter::QtMessageBoxPresenter() { SetMessageBoxPresenter(this); }

QtMessageBoxPresenter::~QtMessageBoxPresenter() { SetMessageBoxPresenter(nullptr); }

void QtMessageBoxPresenter::Present(const std::string& captionGbk, const std::string& textGbk) {
  DialogWindow::RefreshAll();
  QWidget* parent = DialogWindow::Foremost();
  QMessageBox box(QMessageBox::Warning, QStringFromGbk(captionGbk), QStringFromGbk(textGbk), QMessageBox::Ok, parent);
  box.setObjectName(QStringLiteral("message_box"));
  // Without this, text that looks like HTML would be rendered as markup instead of shown as
  // written.
  box.setTextFormat(Qt::PlainText);
  box.button(QMessageBox::Ok)->setText(OkButtonText());
  // Lives until the function returns, so it covers the whole of exec().
  QtWaitCursorPresenter::Pause usualCursor;
  box.exec();
}

bool QtMessageBoxPresenter::Ask(const std::string& captionGbk, const std::string& textGbk) {
  DialogWindow::RefreshAll();
  QWidget* parent = DialogWindow::Foremost();
  QMessageBox box(QMessageBox::Question, QStringFromGbk(captionGbk), QStringFromGbk(textGbk),
                  QMessageBox::Yes | QMessageBox::No, parent);
  box.setObjectName(QStringLiteral("question_box"));
  box.setTextFormat(Qt::PlainText);
  box.button(QMessageBox::Yes)->setText(YesButtonText());
  box.button(QMessageBox::No)->setText(NoButtonText());
  box.setDefaultButton(QMessageBox::No);  // Enter does nothing it cannot take back
  // Escape and the close button count as No, so true comes back only when Yes is chosen.
  box.setEscapeButton(QMessageBox::No);
  QtWaitCursorPresenter::Pause usualCursor;
  return box.exec() == QMessageBox::Yes;
}

MessageBoxCloser::MessageBoxCloser(QObject* parent) : QObject(parent) {
  connect(&timer_, &QTimer::timeout, this, [this] { Poll(); });
  timer_.start(10);
}

void MessageBoxCloser::Poll() {
  // Null when no modal widget is active or it is another kind of dialog, which is left alone.
  auto* box = qobject_cast<QMessageBox*>(QApplication::activeModalWidget());
  if (box == nullptr || !box->isVisible()) return;
  const QList<QAbstractButton*> buttons = box->buttons();
  const bool question = box->button(QMessageBox::Yes) != nullptr && box->button(QMessageBox::No) != nullptr;
  // Recorded before the click, which hides the box; the visibility check then keeps a later poll
  // from recording it again.
  seen_.push_back(Seen{box->windowTitle(), box->text(), box->icon() == QMessageBox::Warning,
                       buttons.size() == 1 && box->standardButton(buttons.front()) == QMessageBox::Ok, question});
  // No is preferred for a question, so an unattended run declines it; a box with neither choice is
  // rejected so that its exec() still ends.
  if (question) box->button(QMessageBox::No)->click();
  else if (box->button(QMessageBox::Ok) != nullptr) box->button(QMessageBox::Ok)->click();
  else box->reject();
}

}  // namespace tavrel
