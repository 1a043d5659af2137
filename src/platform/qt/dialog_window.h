#pragma once
// The window of a dialog: its controls built from the dialog's template, each control object bound
// to its widget, the menu bar, the system menu and the keyboard routed through the dialog's
// PreTranslateMessage. Every message goes to the dialog's message map; after each handler the
// widgets show what the handler changed, and the window closes once the dialog has ended.
#include <QDialog>
#include <map>
#include <memory>
#include <vector>

#include "platform/dialog.h"
#include "platform/qt/control_bindings.h"

class QMenu;
class QMenuBar;

namespace tavrel {

class DialogWindow : public QDialog {
  Q_OBJECT

 public:
  explicit DialogWindow(CDialog& dialog, QWidget* parent = nullptr);
  ~DialogWindow() override;

  // Builds the controls and runs the dialog's OnInitDialog with every object bound to its widget.
  void Initialise();

  CDialog& Dialog() const { return dialog_; }
  QWidget* ControlWidget(int id) const;
  QMenuBar* MenuBar() const { return menuBar_; }
  QWidget* Client() const { return client_; }

  // Runs the handler of a message, shows what changed, and closes the window if the dialog ended.
  void Deliver(MessageKind kind, int id, Notification notification, WPARAM wParam = 0);
  // Shows the content of every control object that changed.
  void RefreshControls();
  // Opens the system menu at `globalPosition`; it is deleted once closed.
  QMenu* OpenSystemMenu(const QPoint& globalPosition);

  // Connects control `id` to its object (the window's data exchange calls this).
  void BindObject(int id, CWnd& object);

  // Whether a newer window (a modal dialog it owns) is open: then this one takes no input.
  bool IsBlocked() const;

  // The windows open now, the newest last.
  static const std::vector<DialogWindow*>& OpenWindows();
  // Prints how long each handler, refresh and repaint takes, on standard error.
  static void SetTiming(bool on);
  static bool Timing();

 protected:
  bool eventFilter(QObject* watched, QEvent* event) override;
  void closeEvent(QCloseEvent* event) override;
  void keyPressEvent(QKeyEvent* event) override;
  void reject() override;
  void contextMenuEvent(QContextMenuEvent* event) override;
  void changeEvent(QEvent* event) override;
  void dragEnterEvent(QDragEnterEvent* event) override;
  void dragMoveEvent(QDragMoveEvent* event) override;
  void dropEvent(QDropEvent* event) override;

 private:
  void BuildControls();
  void BuildMenuBar();
  void AddMenuEntries(QWidget* menu, const std::vector<MenuItemTemplate>& entries);
  CWnd* FocusedObject() const;
  void FocusFirstControl();
  void ApplyWindowStyle();
  bool RouteKey(QKeyEvent* event);
  void ApplySystemCommand(UINT command);
  void EndIfDialogEnded();

  CDialog& dialog_;
  QMenuBar* menuBar_ = nullptr;
  QWidget* client_ = nullptr;
  std::map<int, QWidget*> widgets_;
  std::map<int, std::unique_ptr<ControlBinding>> bindings_;
  uint64_t titleRevision_ = UINT64_MAX;
  bool finished_ = false;
};

}  // namespace tavrel
