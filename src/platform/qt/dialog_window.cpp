#include "platform/qt/dialog_window.h"

#include <QApplication>
#include <QCloseEvent>
#include <QContextMenuEvent>
#include <QDropEvent>
#include <QElapsedTimer>
#include <QGuiApplication>
#include <QKeyEvent>
#include <QMenu>
#include <QMenuBar>
#include <QMimeData>
#include <QPushButton>
#include <QResizeEvent>
#include <QScreen>
#include <QScrollArea>
#include <QShortcut>
#include <QTimer>
#include <QUrl>
#include <QWindow>
#include <algorithm>
#include <cstdio>
#include <sstream>

#include "platform/progress_dialog.h"
#include "platform/qt/copy.h"
#include "platform/qt/dialog_units.h"
#include "platform/qt/icon.h"
#include "platform/qt/keys.h"
#include "platform/qt/system_menu.h"
#include "platform/qt/text.h"
#include "platform/qt/widget_factory.h"
#include "platform/qt/window_placement.h"
#include "platform/settings.h"

namespace tavrel {

namespace {

std::vector<DialogWindow*> g_openWindows;
bool g_timing = false;
bool g_remembersGeometry = false;

// Room for the window system's frame and title bar, which a window's own size leaves out.
constexpr QSize kFrameAllowance(16, 48);

bool IsResizable(const DialogTemplate& dialogTemplate) { return (dialogTemplate.style & style::kThickFrame) != 0; }

std::string GeometryKey(const CDialog& dialog) { return "window/" + std::to_string(dialog.TemplateId()) + "/geometry"; }

// `base` moved and stretched by the anchor's shares of `growth`.
QRect Anchored(const QRect& base, const Anchor& anchor, const QSize& growth) {
  const auto share = [](int amount, int percent) { return (amount * percent + (amount < 0 ? -50 : 50)) / 100; };
  return QRect(base.x() + share(growth.width(), anchor.moveX), base.y() + share(growth.height(), anchor.moveY),
               base.width() + share(growth.width(), anchor.sizeX),
               base.height() + share(growth.height(), anchor.sizeY));
}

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

DialogWindow::DialogWindow(CDialog& dialog, QWidget* parent, bool modeless)
    : QDialog(parent), dialog_(dialog), modeless_(modeless) {
  setObjectName(QStringLiteral("dialog_%1").arg(dialog.TemplateId()));
  g_openWindows.push_back(this);
}

DialogWindow::~DialogWindow() { Detach(); }

void DialogWindow::Detach() {
  detached_ = true;
  bindings_.clear();
  g_openWindows.erase(std::remove(g_openWindows.begin(), g_openWindows.end(), this), g_openWindows.end());
}

const std::vector<DialogWindow*>& DialogWindow::OpenWindows() { return g_openWindows; }

DialogWindow* DialogWindow::WindowOf(const CDialog& dialog) {
  for (DialogWindow* window : g_openWindows) {
    if (&window->dialog_ == &dialog) return window;
  }
  return nullptr;
}

DialogWindow* DialogWindow::Foremost() {
  const QWidget* active = QApplication::activeWindow();
  for (DialogWindow* window : g_openWindows) {
    if (window == active && !window->IsBlocked()) return window;
  }
  for (auto window = g_openWindows.rbegin(); window != g_openWindows.rend(); ++window) {
    if (!(*window)->modeless_) return *window;
  }
  return g_openWindows.empty() ? nullptr : g_openWindows.back();
}

void DialogWindow::RefreshAll() {
  const std::vector<DialogWindow*> open = g_openWindows;  // a refresh never opens or closes one
  for (DialogWindow* window : open) window->RefreshControls();
}
void DialogWindow::SetTiming(bool on) { g_timing = on; }
void DialogWindow::SetRemembersGeometry(bool on) { g_remembersGeometry = on; }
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
  // The dialog's keys (OnInitDialog added them): each sends its command, unless a newer modal
  // window has the input.
  for (const CDialog::Accelerator& accelerator : dialog_.Accelerators()) {
    auto* shortcut = new QShortcut(QKeySequence(QString::fromStdString(accelerator.keys)), this);
    shortcut->setContext(Qt::WindowShortcut);
    const int command = static_cast<int>(accelerator.command);
    connect(shortcut, &QShortcut::activated, this, [this, command] {
      if (!IsBlocked()) Deliver(MessageKind::Command, command, Notification::None);
    });
  }
  RefreshControls();
  // OnInitDialog's TRUE asks for the focus in the first control of the tab order.
  if (focusFirst) FocusFirstControl();
  setAcceptDrops(dialog_.AcceptsDroppedFiles());
  TakeRememberedSize();

  winId();  // the native window exists from here on: keys pass through it first
  windowHandle()->installEventFilter(this);
}

void DialogWindow::FocusFirstControl() {
  // The first in the template's tab order, when it gives one.
  for (const int id : dialog_.Template().tabOrder) {
    QWidget* widget = ControlWidget(id);
    if (widget == nullptr || !widget->isEnabled() || !widget->isVisibleTo(this)) continue;
    widget->setFocus(Qt::TabFocusReason);
    return;
  }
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
    connect(action, &QAction::triggered, this, [this, id] {
      if (QApplication::focusWidget() == menuBar_) LeaveMenuBar();  // chosen by keyboard from the bar
      Deliver(MessageKind::Command, id, Notification::None);
    });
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
  baseClientSize_ = clientSize;
  if (IsResizable(dialogTemplate)) {
    // The client area scrolls when the window is smaller than the controls' smallest layout (a
    // small screen, a large scale factor): every control stays reachable.
    scroll_ = new QScrollArea(this);
    scroll_->setObjectName(QStringLiteral("client_area"));
    scroll_->setFrameShape(QFrame::NoFrame);
    scroll_->setFocusPolicy(Qt::NoFocus);
    scroll_->setWidgetResizable(true);
    scroll_->setWidget(client_);
    client_->setMinimumSize(dialogTemplate.minCx > 0 ? units.ToPixelsX(dialogTemplate.minCx) : clientSize.width(),
                            dialogTemplate.minCy > 0 ? units.ToPixelsY(dialogTemplate.minCy) : clientSize.height());
    client_->installEventFilter(this);
    setMinimumSize(std::min(clientSize.width(), 320), std::min(clientSize.height() + menuHeight, 240));
    resize(clientSize.width(), clientSize.height() + menuHeight);
    PlaceFrame();
    client_->resize(clientSize);
  } else {
    client_->setGeometry(QRect(QPoint(0, menuHeight), clientSize));
    if (menuBar_ != nullptr) menuBar_->setGeometry(0, 0, clientSize.width(), menuHeight);
    setFixedSize(clientSize.width(), clientSize.height() + menuHeight);
  }

  int index = 0;
  for (const ControlTemplate& control : dialogTemplate.controls) {
    QWidget* widget = CreateControlWidget(control, index++, units, client_);
    if (control.id >= 0) widgets_[control.id] = widget;
    if (IsDecoration(control.kind)) widget->lower();  // frames lie under the controls they frame
    if (scroll_ != nullptr) placed_.push_back({widget, widget->geometry(), control.anchor});
  }
  const std::vector<int>& tabOrder = dialogTemplate.tabOrder;
  for (size_t i = 1; i < tabOrder.size(); ++i) {
    QWidget* before = ControlWidget(tabOrder[i - 1]);
    QWidget* after = ControlWidget(tabOrder[i]);
    if (before != nullptr && after != nullptr) setTabOrder(before, after);
  }
}

QSize DialogWindow::TemplateSize() const {
  return baseClientSize_ + QSize(0, menuBar_ != nullptr ? menuBar_->sizeHint().height() : 0);
}

void DialogWindow::PlaceFrame() {
  if (scroll_ == nullptr) return;
  const int menuHeight = menuBar_ != nullptr ? menuBar_->sizeHint().height() : 0;
  if (menuBar_ != nullptr) menuBar_->setGeometry(0, 0, width(), menuHeight);
  scroll_->setGeometry(0, menuHeight, width(), height() - menuHeight);
}

void DialogWindow::PlaceControls(const QSize& size) {
  const QSize growth = size - baseClientSize_;
  for (const Placed& placed : placed_) placed.widget->setGeometry(Anchored(placed.base, placed.anchor, growth));
}

void DialogWindow::resizeEvent(QResizeEvent* event) {
  QDialog::resizeEvent(event);
  PlaceFrame();
}

namespace {

// A window's place as it is kept: "screen X Y W H maximised", its client area in the screen's own
// pixels, so that a run at another scale (QT_SCALE_FACTOR, the desktop's scaling) finds the same
// window on the screen, not one of twice or half the size.
std::string KeptGeometry(const QWidget& window) {
  const qreal scale = window.devicePixelRatioF();
  const QRect area = window.isMaximized() ? window.normalGeometry() : window.geometry();
  const auto px = [scale](int logical) { return std::to_string(qRound(logical * scale)); };
  return "screen " + px(area.x()) + " " + px(area.y()) + " " + px(area.width()) + " " + px(area.height()) + " " +
         (window.isMaximized() ? "1" : "0");
}

// Takes a kept place back (in the window's logical pixels at its scale now); false when `kept`
// is no such text. A place kept by an earlier version (Qt's own geometry bytes) is taken as such.
bool TakeKeptGeometry(QWidget& window, const std::string& kept) {
  std::istringstream in(kept);
  std::string word;
  long long x = 0, y = 0, w = 0, h = 0;
  int maximized = 0;
  if (!(in >> word) || word != "screen") {
    return window.restoreGeometry(QByteArray::fromBase64(QByteArray::fromStdString(kept)));
  }
  if (!(in >> x >> y >> w >> h >> maximized) || w <= 0 || h <= 0) return false;
  const qreal scale = window.devicePixelRatioF();
  const auto logical = [scale](long long px) { return qRound(static_cast<qreal>(px) / scale); };
  window.setGeometry(logical(x), logical(y), logical(w), logical(h));
  if (maximized == 1) window.setWindowState(window.windowState() | Qt::WindowMaximized);
  return true;
}

}  // namespace

void DialogWindow::TakeRememberedSize() {
  if (scroll_ == nullptr) return;
  bool restored = false;
  if (g_remembersGeometry) {
    if (const std::optional<std::string> saved = Settings().Read(GeometryKey(dialog_))) {
      restored = TakeKeptGeometry(*this, *saved);
    }
  }
  // Never larger than the screen's free area, the window system's frame included.
  const QScreen* screen = parentWidget() != nullptr ? parentWidget()->screen() : QGuiApplication::primaryScreen();
  if (screen == nullptr || isMaximized()) return;
  const QRect available = screen->availableGeometry();
  const QSize room = available.size() - kFrameAllowance;
  if (width() > room.width() || height() > room.height()) {
    resize(std::min(width(), room.width()), std::min(height(), room.height()));
  }
  if (modeless_ && !restored && parentWidget() != nullptr) {
    // A tool window opens beside the window whose panes it updates, not over them.
    move(PlaceBeside(parentWidget()->frameGeometry(), size() + kFrameAllowance, available));
  } else if (!available.contains(QRect(pos(), size()))) {
    // Off the screen's free area (a window kept from a larger screen): centred on it. The frame
    // is left out here: a restored window's position is its client area's, which a window placed
    // flush with the screen's edge would otherwise exceed by the frame.
    move(available.left() + std::max(0, (room.width() - width()) / 2),
         available.top() + std::max(0, (room.height() - height()) / 2));
  }
}

void DialogWindow::RememberSize() const {
  if (scroll_ == nullptr || !g_remembersGeometry || detached_) return;
  Settings().Write(GeometryKey(dialog_), KeptGeometry(*this));
}

void DialogWindow::ApplyWindowStyle() {
  const UINT windowStyle = dialog_.Template().style;
  const bool resizable = (windowStyle & style::kThickFrame) != 0;
  // A resizable window without an owner is a main window; a dialog stays above its owner.
  Qt::WindowFlags flags = resizable && parentWidget() == nullptr ? Qt::Window : Qt::Dialog;
  flags |= Qt::CustomizeWindowHint;
  if (!resizable) flags |= Qt::MSWindowsFixedSizeDialogHint;
  if ((windowStyle & style::kCaption) != 0) flags |= Qt::WindowTitleHint;
  if ((windowStyle & style::kSysMenu) != 0) flags |= Qt::WindowSystemMenuHint | Qt::WindowCloseButtonHint;
  if ((windowStyle & style::kMinimizeBox) != 0) flags |= Qt::WindowMinimizeButtonHint;
  if ((windowStyle & style::kMaximizeBox) != 0) flags |= Qt::WindowMaximizeButtonHint;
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
  if (detached_) return;
  if (dialog_.Revision() != titleRevision_) {
    titleRevision_ = dialog_.Revision();
    setWindowTitle(QStringFromGbk(dialog_.WindowText()));
    setWindowIcon(QIconFromIcon(dialog_.GetIcon(TRUE)));
    setToolTip(QStringFromGbk(dialog_.ToolTipText()));
  }
  for (auto& [id, binding] : bindings_) binding->Refresh();
}

bool DialogWindow::IsBlocked() const {
  if (CProgressDlg::AnyOpen()) return true;  // the work under it must not be disturbed
  auto self = std::find(g_openWindows.begin(), g_openWindows.end(), this);
  if (self == g_openWindows.end()) return true;  // detached
  return std::any_of(self + 1, g_openWindows.end(), [](const DialogWindow* newer) { return !newer->modeless_; });
}

void DialogWindow::Deliver(MessageKind kind, int id, Notification notification, WPARAM wParam) {
  // The owner of a running modal dialog takes no input, whichever way it would arrive.
  if (IsBlocked()) return;
  QElapsedTimer timer;
  timer.start();
  dialog_.Dispatch(kind, id, notification, wParam, 0);
  const double handlerMs = Milliseconds(timer);
  timer.restart();
  RefreshAll();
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
  if (detached_ || !dialog_.IsEnded() || finished_) return;
  finished_ = true;
  RememberSize();
  if (modeless_) {
    // A tool window has no run to end: it lets go of its dialog and goes away.
    Detach();
    hide();
    deleteLater();
    return;
  }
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
    case SC_MAXIMIZE:
      if ((dialog_.Template().style & style::kMaximizeBox) != 0) showMaximized();
      break;
    case SC_MOVE:
      if (windowHandle() != nullptr) windowHandle()->startSystemMove();
      break;
    case SC_SIZE:
      // As the keyboard's size command does elsewhere: the window's far corner follows the mouse.
      if (IsResizable(dialog_.Template()) && windowHandle() != nullptr) {
        windowHandle()->startSystemResize(Qt::BottomEdge | Qt::RightEdge);
      }
      break;
    default: break;
  }
}

QMenu* DialogWindow::OpenSystemMenu(const QPoint& globalPosition) {
  const WindowShown shown = isMinimized()   ? WindowShown::Minimized
                            : isMaximized() ? WindowShown::Maximized
                                            : WindowShown::Normal;
  QMenu* menu = CreateSystemMenu(
      dialog_, shown, this, [this](UINT command) { Deliver(MessageKind::SysCommand, 0, Notification::None, command); });
  menu->setAttribute(Qt::WA_DeleteOnClose);
  menu->popup(globalPosition);
  return menu;
}

bool DialogWindow::RouteKey(QKeyEvent* event) {
  if (detached_) return false;
  const Qt::KeyboardModifiers modifiers = event->modifiers() & ~Qt::KeypadModifier;
  // The menu bar under the keyboard takes its own keys: the arrows, Enter, Escape.
  if (menuBar_ != nullptr && QApplication::focusWidget() == menuBar_) {
    if (event->key() == Qt::Key_Escape || event->key() == Qt::Key_F10) {
      LeaveMenuBar();
      return true;
    }
    return false;
  }
  if (modifiers == Qt::NoModifier && event->key() == Qt::Key_F10 && menuBar_ != nullptr) {
    EnterMenuBar();
    return true;
  }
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
  RefreshAll();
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

// F10 does what Alt pressed and released alone does (the style's own menu bar navigation): the
// first entry of the menu bar is highlighted and the keyboard is the menu bar's (the arrows move,
// Enter runs the entry or opens the menu, Escape gives the keyboard back to the control that had
// it).
void DialogWindow::EnterMenuBar() {
  if (menuBar_ == nullptr || menuBar_->actions().isEmpty()) return;
  focusBeforeMenuBar_ = QApplication::focusWidget();
  menuBar_->setFocus(Qt::MenuBarFocusReason);
  menuBar_->setActiveAction(menuBar_->actions().first());
}

void DialogWindow::LeaveMenuBar() {
  if (menuBar_ == nullptr) return;
  menuBar_->setActiveAction(nullptr);
  if (focusBeforeMenuBar_ != nullptr) focusBeforeMenuBar_->setFocus(Qt::MenuBarFocusReason);
  else FocusFirstControl();
}

bool DialogWindow::eventFilter(QObject* watched, QEvent* event) {
  if (watched == client_ && event->type() == QEvent::Resize) {
    PlaceControls(static_cast<QResizeEvent*>(event)->size());
    return false;
  }
  // In a scrolled client area the empty area's clicks reach the client, not the window.
  if (watched == client_ && event->type() == QEvent::ContextMenu) {
    auto* menuEvent = static_cast<QContextMenuEvent*>(event);
    if (client_->childAt(menuEvent->pos()) != nullptr) return false;  // a control's own click
    OpenContextMenu(menuEvent->pos(), menuEvent->globalPos());
    return true;
  }
  if (watched == windowHandle() && event->type() == QEvent::KeyPress) {
    return RouteKey(static_cast<QKeyEvent*>(event));
  }
  return QDialog::eventFilter(watched, event);
}

// The title bar's close button, the system menu's Close and Alt+F4 all arrive here: the dialog
// decides through its system-command handler, which ends it through OnCancel. A window that owns a
// running modal dialog stays open.
void DialogWindow::closeEvent(QCloseEvent* event) {
  if (detached_) {
    event->accept();
    return;
  }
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
  if (detached_ || IsBlocked()) return;
  dialog_.OnCancel();
  RefreshAll();
  EndIfDialogEnded();
}

void DialogWindow::contextMenuEvent(QContextMenuEvent* event) {
  // Only a click on the window's empty area (frames and labels let clicks through) opens it.
  QWidget* under = childAt(event->pos());
  const bool empty = under == nullptr || under == client_ || (scroll_ != nullptr && under == scroll_->viewport());
  if (!empty) {
    event->ignore();
    return;
  }
  OpenContextMenu(client_->mapFromGlobal(event->globalPos()), event->globalPos());
}

void DialogWindow::OpenContextMenu(const QPoint& inClient, const QPoint& globalPosition) {
  // On a frame's title or a label: a menu that copies that caption.
  if (QWidget* caption = CaptionWidgetAt(client_, inClient)) {
    OpenCopyMenu(this, globalPosition, CaptionText(caption));
    return;
  }
  OpenSystemMenu(globalPosition);
}

void DialogWindow::changeEvent(QEvent* event) {
  if (!detached_ && event->type() == QEvent::WindowStateChange) dialog_.SetIconic(isMinimized());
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
