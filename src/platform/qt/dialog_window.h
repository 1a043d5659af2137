#pragma once
// The window of a dialog: its controls built from the dialog's template, each control object bound
// to its widget, the menu bar, the system menu and the keyboard routed through the dialog's
// PreTranslateMessage. Every message goes to the dialog's message map; after each handler the
// widgets show what the handler changed, and the window closes once the dialog has ended.
#include <QDialog>
#include <QPointer>
#include <map>
#include <memory>
#include <vector>

#include "platform/dialog.h"
#include "platform/qt/control_bindings.h"

class QMenu;
class QMenuBar;
class QScrollArea;

namespace tavrel {

class DialogWindow : public QDialog {
  Q_OBJECT

 public:
  // `modeless`: a tool window beside its owner, which goes on taking input.
  explicit DialogWindow(CDialog& dialog, QWidget* parent = nullptr, bool modeless = false);
  ~DialogWindow() override;

  // Builds the controls and runs the dialog's OnInitDialog with every object bound to its widget.
  void Initialise();

  CDialog& Dialog() const { return dialog_; }
  QWidget* ControlWidget(int id) const;
  QMenuBar* MenuBar() const { return menuBar_; }
  QWidget* Client() const { return client_; }
  // The window's size with its client area at the template's size.
  QSize TemplateSize() const;

  // Runs the handler of a message, shows what changed, and closes the window if the dialog ended.
  void Deliver(MessageKind kind, int id, Notification notification, WPARAM wParam = 0);
  // Shows the content of every control object that changed.
  void RefreshControls();
  // Opens the system menu at `globalPosition`; it is deleted once closed.
  QMenu* OpenSystemMenu(const QPoint& globalPosition);

  // Connects control `id` to its object (the window's data exchange calls this).
  void BindObject(int id, CWnd& object);

  // Whether a newer modal window (or a progress window) is open: then this one takes no input.
  // Tool windows block nothing.
  bool IsBlocked() const;
  // Lets go of the dialog (which may go away from here on): the window takes no more input and
  // leaves the open windows.
  void Detach();

  // The windows open now, the newest last.
  static const std::vector<DialogWindow*>& OpenWindows();
  // The window of `dialog`, or null.
  static DialogWindow* WindowOf(const CDialog& dialog);
  // The window a new message box or dialog belongs to: the active window if it takes input, else
  // the newest window that is no tool window.
  static DialogWindow* Foremost();
  // Shows what changed in every open window (a handler of one window may change another's).
  static void RefreshAll();
  // Whether resizable windows take the size, position and state they had when last closed (the
  // window program turns this on; tests start from the template's size).
  static void SetRemembersGeometry(bool on);
  // Prints how long each handler, refresh and repaint takes, on standard error.
  static void SetTiming(bool on);
  static bool Timing();

 protected:
  bool eventFilter(QObject* watched, QEvent* event) override;
  void closeEvent(QCloseEvent* event) override;
  void resizeEvent(QResizeEvent* event) override;
  void keyPressEvent(QKeyEvent* event) override;
  void reject() override;
  void contextMenuEvent(QContextMenuEvent* event) override;
  void changeEvent(QEvent* event) override;
  void dragEnterEvent(QDragEnterEvent* event) override;
  void dragMoveEvent(QDragMoveEvent* event) override;
  void dropEvent(QDropEvent* event) override;

 private:
  void BuildControls();
  // A resizable window: the controls placed by their anchors for a client area of `size`.
  void PlaceControls(const QSize& size);
  void PlaceFrame();          // the menu bar and the scrolled client area across the window
  void TakeRememberedSize();  // the size last used, or the template's; within the screen
  void RememberSize() const;
  // The menu of a right click on the client area's empty part or on a caption.
  void OpenContextMenu(const QPoint& inClient, const QPoint& globalPosition);
  void BuildMenuBar();
  void AddMenuEntries(QWidget* menu, const std::vector<MenuItemTemplate>& entries);
  CWnd* FocusedObject() const;
  void FocusFirstControl();
  void ApplyWindowStyle();
  bool RouteKey(QKeyEvent* event);
  void ApplySystemCommand(UINT command);
  void EndIfDialogEnded();
  void EnterMenuBar();
  void LeaveMenuBar();

  CDialog& dialog_;
  QMenuBar* menuBar_ = nullptr;
  QWidget* client_ = nullptr;
  std::map<int, QWidget*> widgets_;
  // A resizable window's controls with their geometry at the template's size.
  struct Placed {
    QWidget* widget;
    QRect base;
    Anchor anchor;
  };
  std::vector<Placed> placed_;
  QSize baseClientSize_;
  QScrollArea* scroll_ = nullptr;  // holds the client area of a resizable window
  std::map<int, std::unique_ptr<ControlBinding>> bindings_;
  uint64_t titleRevision_ = UINT64_MAX;
  bool finished_ = false;
  bool modeless_ = false;
  bool detached_ = false;
  QPointer<QWidget> focusBeforeMenuBar_;
};

}  // namespace tavrel
