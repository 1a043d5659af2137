/*
 * Shows message boxes over the foremost dialog window and can also close them unattended. Present
 * blocks in the box's own event loop until it closes; MessageBoxCloser works during that wait
 * because its timer keeps firing inside the loop.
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
  // Without this Qt guesses the format, and a text containing tags could be rendered as rich text.
  box.setTextFormat(Qt::PlainText);
  box.button(QMessageBox::Ok)->setText(OkButtonText());
  // Scoped to the function, so it lasts for the whole of exec().
  QtWaitCursorPresenter::Pause usualCursor;
  box.exec();
}

MessageBoxCloser::MessageBoxCloser(QObject* parent) : QObject(parent) {
  connect(&timer_, &QTimer::timeout, this, [this] { Poll(); });
  timer_.start(10);
}

void MessageBoxCloser::Poll() {
  auto* box = qobject_cast<QMessageBox*>(QApplication::activeModalWidget());
  if (box == nullptr || !box->isVisible()) return;
  const QList<QAbstractButton*> buttons = box->buttons();
  seen_.push_back(Seen{box->windowTitle(), box->text(), box->icon() == QMessageBox::Warning,
                       buttons.size() == 1 && box->standardButton(buttons.front()) == QMessageBox::Ok});
  // A box without an OK button is rejected, so its exec() still returns.
  box->button(QMessageBox::Ok) != nullptr ? box->button(QMessageBox::Ok)->click() : box->reject();
}

}  // namespace tavrel
