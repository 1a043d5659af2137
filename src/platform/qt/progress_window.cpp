#include "platform/qt/progress_window.h"

#include <QApplication>
#include <QCloseEvent>
#include <QHBoxLayout>
#include <QLabel>
#include <QProgressBar>
#include <QPushButton>
#include <QVBoxLayout>

#include "platform/qt/dialog_window.h"
#include "platform/qt/text.h"
#include "platform/qt/translation.h"

namespace tavrel {

namespace {
// How often at most the windows repaint and 取消 is looked at: often enough to feel at once,
// seldom enough that thousands of small steps cost nothing.
constexpr qint64 kEventsEveryMs = 30;
}  // namespace

ProgressWindow::ProgressWindow(CProgressDlg& progress, QWidget* parent)
    : QDialog(parent),
      progress_(progress),
      text_(new QLabel(this)),
      bar_(new QProgressBar(this)),
      cancel_(new QPushButton(CancelButtonText(), this)) {
  setObjectName(QStringLiteral("progress_window"));
  setWindowFlags(Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint | Qt::WindowCloseButtonHint);
  setWindowModality(Qt::ApplicationModal);
  text_->setObjectName(QStringLiteral("progress_text"));
  text_->setTextFormat(Qt::PlainText);
  bar_->setObjectName(QStringLiteral("progress_bar"));
  bar_->setMinimumWidth(320);
  cancel_->setObjectName(QStringLiteral("progress_cancel"));
  cancel_->setAutoDefault(false);
  connect(cancel_, &QPushButton::clicked, this, [this] { progress_.Cancel(); });
  auto* buttons = new QHBoxLayout;
  buttons->addStretch();
  buttons->addWidget(cancel_);
  auto* layout = new QVBoxLayout(this);
  layout->setSizeConstraint(QLayout::SetFixedSize);  // as large as its text needs, not resizable
  layout->addWidget(text_);
  layout->addWidget(bar_);
  layout->addLayout(buttons);
  Show(progress);
}

void ProgressWindow::Show(const CProgressDlg& progress) {
  setWindowTitle(QStringFromGbk(progress.Title()));
  text_->setText(QStringFromGbk(progress.Text()));
  text_->setVisible(!progress.Text().empty());
  if (progress.Upper() > progress.Lower()) {
    bar_->setRange(progress.Lower(), progress.Upper());
    bar_->setValue(progress.Pos());
  } else {
    bar_->setRange(0, 0);  // busy, without a position
  }
  cancel_->setEnabled(!progress.IsCancelled());
}

// The close button and Escape ask the work to stop; the window goes when the work has stopped.
void ProgressWindow::closeEvent(QCloseEvent* event) {
  event->ignore();
  progress_.Cancel();
  Show(progress_);
}

void ProgressWindow::reject() {
  progress_.Cancel();
  Show(progress_);
}

QtProgressPresenter::QtProgressPresenter() { SetProgressPresenter(this); }

QtProgressPresenter::~QtProgressPresenter() { SetProgressPresenter(nullptr); }

void QtProgressPresenter::Open(CProgressDlg& progress) {
  DialogWindow::RefreshAll();  // the windows underneath show what the handler changed so far
  window_ = std::make_unique<ProgressWindow>(progress, DialogWindow::Foremost());
  window_->show();
  window_->raise();
  window_->activateWindow();
  TakeEvents();
}

void QtProgressPresenter::Update(CProgressDlg& progress) {
  if (window_ == nullptr) return;
  window_->Show(progress);
  // The last step is always shown; the others when the last look is a while ago.
  const bool finished = progress.Upper() > progress.Lower() && progress.Pos() >= progress.Upper();
  if (!finished && sinceEvents_.isValid() && sinceEvents_.elapsed() < kEventsEveryMs) return;
  TakeEvents();
}

void QtProgressPresenter::Close(CProgressDlg&) {
  if (window_ == nullptr) return;
  window_->hide();
  window_.reset();
  QApplication::processEvents(QEventLoop::ExcludeUserInputEvents);  // the windows underneath repaint
}

// Repaints and takes the user's clicks: only the progress window takes input (it is modal over
// the others, which also refuse every command while it is up).
void QtProgressPresenter::TakeEvents() {
  QApplication::processEvents();
  sinceEvents_.restart();
}

}  // namespace tavrel
