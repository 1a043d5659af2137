#pragma once
// The progress window on screen: the text, a QProgressBar and a 取消 button, modal over every
// window of the program while it is up. Each update repaints the windows and takes the clicks on
// 取消 (the window's close button and Escape cancel too); nothing else takes input meanwhile.
#include <QDialog>
#include <QElapsedTimer>
#include <memory>

#include "platform/progress_dialog.h"

class QLabel;
class QProgressBar;
class QPushButton;

namespace tavrel {

class ProgressWindow : public QDialog {
 public:
  ProgressWindow(CProgressDlg& progress, QWidget* parent);
  void Show(const CProgressDlg& progress);

 protected:
  void closeEvent(QCloseEvent* event) override;
  void reject() override;

 private:
  CProgressDlg& progress_;
  QLabel* text_;
  QProgressBar* bar_;
  QPushButton* cancel_;
};

// Installs itself as the progress presenter for its lifetime.
class QtProgressPresenter : public ProgressPresenter {
 public:
  QtProgressPresenter();
  ~QtProgressPresenter() override;
  void Open(CProgressDlg& progress) override;
  void Update(CProgressDlg& progress) override;
  void Close(CProgressDlg& progress) override;

 private:
  void TakeEvents();

  std::unique_ptr<ProgressWindow> window_;
  QElapsedTimer sinceEvents_;
};

}  // namespace tavrel
