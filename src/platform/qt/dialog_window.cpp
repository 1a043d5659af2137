#include "platform/qt/dialog_window.h"

#include <QApplication>
#include <QCloseEvent>
#include <QContextMenuEvent>
#include <QDropEvent>
#include <QElapsedTimer>
#include <QKeyEvent>
#include <QMimeData>
#include <QMenu>
#include <QMenuBar>
#include <QPushButton>
#include <QTimer>
#include <QUrl>
#include <QWindow>
#include <algorithm>
#include <cstdio>

#include "platform/qt/copy.h"
#include "platform/qt/dialog_units.h"
#include "platform/qt/icon.h"
#include "platform/qt/keys.h"
#include "platform/qt/system_menu.h"
#include "platform/qt/text.h"
#include "platform/qt/widget_factory.h"

namespace tavrel {

namespace {

std::vector<DialogWindow*> g_openWindows;
bool g_timing = false;

// Binds each control object to its widget while the dialog's DoDataExchange runs.
class WindowDataExchange : public CDataExchange {
 public:
  WindowDataExchange(CDialog& dialog, DialogWindow& window) : CDataExchange(dialog), window_(window) {}
  void BindControl(int id, CWnd& control) override {
    CDataExchange::BindControl(id, control);
    window_.BindObject(id, control);
  }

 private:
  DialogWindow& window_;
};

double Milliseconds(const QElapsedTimer& timer) { return static_cast<double>(timer.nsecsElapsed()) / 1e6; }

// The local files and folders of a drag, as UTF-8 paths.
DroppedFiles LocalFiles(const QMimeData* data) {
  DroppedFiles files;
  if (data == nullptr) return files;
  for (const QUrl& url : data->urls()) {
    if (url.isLocalFile()) files.pathsUtf8.push_back(url.toLocalFile().toStdString());
  }
  return files;
}

}  // namespace

DialogWindow::DialogWindow(CDialog& dialog, QWidget* parent) : QDialog(parent), dialog_(dialog) {
  setObjectName(QStringLiteral("dialog_%1").arg(dialog.TemplateId()));
  g_openWindows.push_back(this);
}

DialogWindow::~DialogWindow() {
  bindings_.clear();
  g_openWindows.erase(std::remove(g_openWindows.begin(), g_openWindows.end(), this), g_openWindows.end());
}

const std::vector<DialogWindow*>& DialogWindow::OpenWindows() { return g_openWindows; }
void DialogWindow::SetTiming(bool on) { g_timing = on; }
bool DialogWindow::Timing() { return g_timing; }

void DialogWindow::Initialise() {
  BuildMenuBar();
  BuildControls();
  ApplyWindowStyle();

  WindowDataExchange exchange(dialog_, *this);
  dialog_.SetDataExchange(&exchange);
  const bool focusFirst = dialog_.CreateHeadless() != FALSE;
  dialog_.SetDataExchange(nullptr);

  // Controls without a member object (labels, group boxes with ids) show the dialog's item objects.
  for (const ControlTemplate& control : dialog_.Template().controls) {
    if (control.id >= 0 && bindings_.count(control.id) == 0) BindObject(control.id, *dialog_.GetDlgItem(control.id));
  }
  RefreshControls();
  // OnInitDialog's TRUE asks for the focus in the first control of the tab order.
  if (focusFirst) FocusFirstControl();
  setAcceptDrops(dialog_.AcceptsDroppedFiles());

  winId();  // the native window exists from here on: keys pass through it first
  windowHandle()->installEventFilter(this);
}

void DialogWindow::FocusFirstControl() {
  for (const ControlTemplate& control : dialog_.Template().controls) {
    QWidget* widget = control.id >= 0 ? ControlWidget(control.id) : nullptr;
    if (widget == nullptr || (control.style & style::kTabStop) == 0 || !widget->isEnabled()) continue;
    if ((control.style & style::kVisible) == 0) continue;
    widget->setFocus(Qt::TabFocusReason);
    return;
  }
}

void DialogWindow::BuildMenuBar() {
  const std::vector<MenuItemTemplate>& entries = dialog_.Template().menu;
  if (entries.empty()) return;
  menuBar_ = new QMenuBar(this);
  menuBar_->setObjectName(QStringLiteral("menubar"));
  AddMenuEntries(menuBar_, entries);
}

// Commands go to the message map; a drop-down menu is a QMenu with entries of its own.
void DialogWindow::AddMenuEntries(QWidget* menu, const std::vector<MenuItemTemplate>& entries) {
  for (size_t position = 0; position < entries.size(); ++position) {
    const MenuItemTemplate& entry = entries[position];
    if (entry.separator) {
      auto* separator = new QAction(menu);
      separator->setSeparator(true);
      menu->addAction(separator);
      continue;
    }
    if (!entry.items.empty()) {
      auto* dropDown = new QMenu(QString::fromUtf8(entry.captionUtf8), menu);
      dropDown->setObjectName(QStringLiteral("menu_%1").arg(position));  // its place on the bar
      AddMenuEntries(dropDown, entry.items);
      menu->addAction(dropDown->menuAction());
      continue;
    }
    auto* action = new QAction(QString::fromUtf8(entry.captionUtf8), menu);
    action->setObjectName(QStringLiteral("command_%1").arg(entry.id));
    action->setEnabled(!entry.grayed);
    const int id = static_cast<int>(entry.id);
    connect(action, &QAction::triggered, this, [this, id] { Deliver(MessageKind::Command, id, Notification::None); });
    menu->addAction(action);
  }
}

void DialogWindow::BuildControls() {
  const DialogTemplate& dialogTemplate = dialog_.Template();
  const QFont font = DialogFont(dialogTemplate);
  setFont(font);
  const DialogUnits units(font);

  client_ = new QWidget(this);
  client_->setObjectName(QStringLiteral("client"));
  const int menuHeight = menuBar_ != nullptr ? menuBar_->sizeHint().height() : 0;
  const QSize clientSize(units.ToPixelsX(dialogTemplate.cx), units.ToPixelsY(dialogTemplate.cy));
  client_->setGeometry(QRect(QPoint(0, menuHeight), clientSize));
  if (menuBar_ != nullptr) menuBar_->setGeometry(0, 0, clientSize.width(), menuHeight);
  setFixedSize(clientSize.width(), clientSize.height() + menuHeight);

  int index = 0;
  for (const ControlTemplate& control : dialogTemplate.controls) {
    QWidget* widget = CreateControlWidget(control, index++, units, client_);
    if (control.id >= 0) widgets_[control.id] = widget;
    if (IsDecoration(control.kind)) widget->lower();  // frames lie under the controls they frame
  }
}

void DialogWindow::ApplyWindowStyle() {
  const UINT windowStyle = dialog_.Template().style;
  Qt::WindowFlags flags = Qt::Dialog | Qt::CustomizeWindowHint | Qt::MSWindowsFixedSizeDialogHint;
  if ((windowStyle & style::kCaption) != 0) flags |= Qt::WindowTitleHint;
  if ((windowStyle & style::kSysMenu) != 0) flags |= Qt::WindowSystemMenuHint | Qt::WindowCloseButtonHint;
  if ((windowStyle & style::kMinimizeBox) != 0) flags |= Qt::WindowMinimizeButtonHint;
  setWindowFlags(flags);
  setSizeGripEnabled(false);
}

QWidget* DialogWindow::ControlWidget(int id) const {
  auto it = widgets_.find(id);
  return it != widgets_.end() ? it->second : nullptr;
}

void DialogWindow::BindObject(int id, CWnd& object) {
  QWidget* widget = ControlWidget(id);
  if (widget == nullptr) return;
  bindings_[id] = BindControlWidget(object, widget, [this](int controlId, Notification notification) {
    Deliver(MessageKind::ControlNotification, controlId, notification);
  });
}

void DialogWindow::RefreshControls() {
  if (dialog_.Revision() != titleRevision_) {
    titleRevision_ = dialog_.Revision();
    setWindowTitle(QStringFromGbk(dialog_.WindowText()));
    setWindowIcon(QIconFromIcon(dialog_.GetIcon(TRUE)));
    setToolTip(QStringFromGbk(dialog_.ToolTipText()));
  }
  for (auto& [id, binding] : bindings_) binding->Refresh();
}

bool DialogWindow::IsBlocked() const { return !g_openWindows.empty() && g_openWindows.back() != this; }

void DialogWindow::Deliver(MessageKind kind, int id, Notification notification, WPARAM wParam) {
  // The owner of a running modal dialog takes no input, whichever way it would arrive.
  if (IsBlocked()) return;
  QElapsedTimer timer;
  timer.start();
  dialog_.Dispatch(kind, id, notification, wParam, 0);
  const double handlerMs = Milliseconds(timer);
  timer.restart();
  RefreshControls();
  const double refreshMs = Milliseconds(timer);
  if (kind == MessageKind::SysCommand) ApplySystemCommand(static_cast<UINT>(wParam));
  if (g_timing && isVisible()) {
    // Painting the whole window into an image: what a repaint after this handler costs.
    // The second paint shows the cost once new glyphs are in the font cache.
    timer.restart();
    grab();
    const double paintMs = Milliseconds(timer);
    timer.restart();
    grab();
    std::fprintf(stderr,
                 "timing: message %d to %d: handler %.2f ms, refresh %.2f ms, repaint %.2f ms (again: %.2f ms)\n",
                 static_cast<int>(kind), id, handlerMs, refreshMs, paintMs, Milliseconds(timer));
  }
  EndIfDialogEnded();
}

void DialogWindow::EndIfDialogEnded() {
  if (!dialog_.IsEnded() || finished_) return;
  finished_ = true;
  done(static_cast<int>(dialog_.Result()));
}

void DialogWindow::ApplySystemCommand(UINT command) {
  switch (command & 0xFFF0) {
    case SC_MINIMIZE:
      if (dialog_.IsIconic()) showMinimized();
      break;
    case SC_RESTORE:
      if (!dialog_.IsIconic()) showNormal();
      break;
    case SC_MOVE:
      if (windowHandle() != nullptr) windowHandle()->startSystemMove();
      break;
    default: break;
  }
}

QMenu* DialogWindow::OpenSystemMenu(const QPoint& globalPosition) {
  QMenu* menu = CreateSystemMenu(dialog_, isMinimized(), this, [this](UINT command) {
    Deliver(MessageKind::SysCommand, 0, Notification::None, command);
  });
  menu->setAttribute(Qt::WA_DeleteOnClose);
  menu->popup(globalPosition);
  return menu;
}

bool DialogWindow::RouteKey(QKeyEvent* event) {
  const Qt::KeyboardModifiers modifiers = event->modifiers() & ~Qt::KeypadModifier;
  if (modifiers == Qt::AltModifier && event->key() == Qt::Key_Space) {
    OpenSystemMenu(mapToGlobal(QPoint(0, 0)));
    return true;
  }
  if (modifiers == Qt::AltModifier && event->key() == Qt::Key_F4) {
    close();
    return true;
  }
  MSG message{WM_KEYDOWN, VirtualKeyOf(event->key()), 0, FocusedObject()};
  const bool swallowed = dialog_.PreTranslateMessage(&message) != FALSE;
  RefreshControls();
  EndIfDialogEnded();
  return swallowed;
}

CWnd* DialogWindow::FocusedObject() const {
  for (QWidget* widget = focusWidget(); widget != nullptr && widget != this; widget = widget->parentWidget()) {
    for (const auto& [id, binding] : bindings_) {
      if (binding->Widget() == widget) return &binding->Object();
    }
  }
  return nullptr;
}

bool DialogWindow::eventFilter(QObject* watched, QEvent* event) {
  if (watched == windowHandle() && event->type() == QEvent::KeyPress) {
    return RouteKey(static_cast<QKeyEvent*>(event));
  }
  return QDialog::eventFilter(watched, event);
}

// The title bar's close button, the system menu's Close and Alt+F4 all arrive here: the dialog
// decides through its system-command handler, which ends it through OnCancel. A window that owns a
// running modal dialog stays open.
void DialogWindow::closeEvent(QCloseEvent* event) {
  if (IsBlocked() && !dialog_.IsEnded()) {
    event->ignore();
    return;
  }
  if (!dialog_.IsEnded()) Deliver(MessageKind::SysCommand, 0, Notification::None, SC_CLOSE);
  if (dialog_.IsEnded()) event->accept();
  else event->ignore();
}

// Enter clicks the focused push button, else the default button; a dialog without one is told
// that OK was pressed.
void DialogWindow::keyPressEvent(QKeyEvent* event) {
  const bool enter = event->key() == Qt::Key_Return || event->key() == Qt::Key_Enter;
  if (!enter || (event->modifiers() & ~Qt::KeypadModifier) != Qt::NoModifier) {
    QDialog::keyPressEvent(event);
    return;
  }
  QPushButton* button = qobject_cast<QPushButton*>(focusWidget());
  if (button == nullptr) {
    for (QPushButton* candidate : client_->findChildren<QPushButton*>()) {
      if (candidate->isDefault() && candidate->isVisible()) button = candidate;
    }
  }
  if (button != nullptr && button->isEnabled()) button->click();
  else if (button == nullptr) Deliver(MessageKind::ControlNotification, IDOK, Notification::Clicked);
}

// Escape reaches this when the dialog's PreTranslateMessage lets it through.
void DialogWindow::reject() {
  if (IsBlocked()) return;
  dialog_.OnCancel();
  RefreshControls();
  EndIfDialogEnded();
}

void DialogWindow::contextMenuEvent(QContextMenuEvent* event) {
  // Only a click on the window's empty area (frames and labels let clicks through) opens it.
  QWidget* under = childAt(event->pos());
  if (under != nullptr && under != client_) {
    event->ignore();
    return;
  }
  // On a frame's title or a label: a menu that copies that caption.
  if (QWidget* caption = CaptionWidgetAt(client_, client_->mapFrom(this, event->pos()))) {
    OpenCopyMenu(this, event->globalPos(), CaptionText(caption));
    return;
  }
  OpenSystemMenu(event->globalPos());
}

void DialogWindow::changeEvent(QEvent* event) {
  if (event->type() == QEvent::WindowStateChange) dialog_.SetIconic(isMinimized());
  QDialog::changeEvent(event);
}

void DialogWindow::dragEnterEvent(QDragEnterEvent* event) {
  if (dialog_.AcceptsDroppedFiles() && !LocalFiles(event->mimeData()).pathsUtf8.empty()) {
    event->acceptProposedAction();
  }
}

void DialogWindow::dragMoveEvent(QDragMoveEvent* event) {
  if (dialog_.AcceptsDroppedFiles() && !LocalFiles(event->mimeData()).pathsUtf8.empty()) {
    event->acceptProposedAction();
  }
}

void DialogWindow::dropEvent(QDropEvent* event) {
  const DroppedFiles files = LocalFiles(event->mimeData());
  if (!dialog_.AcceptsDroppedFiles() || files.pathsUtf8.empty()) return;
  event->acceptProposedAction();
  // Handled once the drag has ended: the handler may open a message box.
  QTimer::singleShot(0, this, [this, files] {
    Deliver(MessageKind::DropFiles, 0, Notification::None, reinterpret_cast<WPARAM>(&files));
  });
}

}  // namespace tavrel
