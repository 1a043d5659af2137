/*
 * Drives a dialog window through its widgets, so that their signals fire much as they do for a
 * user's input. The functions find a widget by control id, command id or menu position and report
 * a missing or unsuitable one by false, null or -1 instead of acting. SaveScreenshot works on the
 * widgets it is given.
 */
#include "platform/qt/user_actions.h"

#include <QAbstractItemView>
#include <QAction>
#include <QApplication>
#include <QComboBox>
#include <QContextMenuEvent>
#include <QLineEdit>
#include <QMenu>
#include <QMenuBar>
#include <QPainter>
#include <QPixmap>
#include <QPushButton>

namespace tavrel {

bool ChooseCommand(DialogWindow& window, int commandId) {
  if (window.MenuBar() == nullptr) return false;
  // Actions are found by object name, "command_101" for id 101; the search is recursive, so
  // submenus are covered.
  auto* action = window.MenuBar()->findChild<QAction*>(QStringLiteral("command_%1").arg(commandId));
  if (action == nullptr || !action->isEnabled()) return false;
  action->trigger();
  return true;
}

bool TypeText(DialogWindow& window, int editId, const QString& text) {
  auto* edit = qobject_cast<QLineEdit*>(window.ControlWidget(editId));
  if (edit == nullptr || !edit->isEnabled()) return false;
  // With the old text selected, insert replaces it. Unlike setText, insert also respects the
  // edit's validator.
  edit->selectAll();
  edit->insert(text);  // as typed: the edit reports it like keystrokes
  return true;
}

bool ChooseComboEntry(DialogWindow& window, int comboId, int index) {
  auto* box = qobject_cast<QComboBox*>(window.ControlWidget(comboId));
  if (box == nullptr || index < 0 || index >= box->count()) return false;
  // Choosing the entry that is already current returns true, but Qt then signals no index change.
  box->setCurrentIndex(index);
  return true;
}

bool ClickButton(DialogWindow& window, int buttonId) {
  auto* button = qobject_cast<QPushButton*>(window.ControlWidget(buttonId));
  if (button == nullptr || !button->isEnabled()) return false;
  button->click();
  return true;
}

bool DoubleClickEntry(DialogWindow& window, int listId, int row) {
  auto* view = qobject_cast<QAbstractItemView*>(window.ControlWidget(listId));
  if (view == nullptr || view->model() == nullptr) return false;
  const QModelIndex index = view->model()->index(row, 0);
  if (!index.isValid()) return false;
  // Made current before the signal, so that a handler reading the current row sees this one. The
  // signal is emitted directly, without mouse events.
  view->setCurrentIndex(index);
  view->scrollTo(index);
  emit view->doubleClicked(index);
  return true;
}

int EntryCount(DialogWindow& window, int listId) {
  auto* view = qobject_cast<QAbstractItemView*>(window.ControlWidget(listId));
  // Counts top-level rows only; an empty list gives 0, not -1.
  return view != nullptr && view->model() != nullptr ? view->model()->rowCount() : -1;
}

QMenu* OpenMenuBarMenu(DialogWindow& window, int position) {
  QMenuBar* bar = window.MenuBar();
  if (bar == nullptr || position < 0 || position >= bar->actions().size()) return nullptr;
  QAction* title = bar->actions()[position];
  if (title->menu() == nullptr) return nullptr;
  // popup() returns while the menu is still open, so the caller can use or picture it.
  title->menu()->popup(bar->mapToGlobal(bar->actionGeometry(title).bottomLeft()));
  return title->menu();
}

QMenu* RightClickAllRows(DialogWindow& window, int listViewId) {
  auto* view = qobject_cast<QAbstractItemView*>(window.ControlWidget(listViewId));
  if (view == nullptr || view->model() == nullptr || view->model()->rowCount() == 0) return nullptr;
  view->setFocus();
  view->selectAll();
  const QPoint at = view->visualRect(view->model()->index(0, 0)).center();
  QContextMenuEvent event(QContextMenuEvent::Mouse, at, view->viewport()->mapToGlobal(at));
  // sendEvent delivers the event before it returns, so a menu opened by its handler can be looked
  // up by name right after.
  QApplication::sendEvent(view->viewport(), &event);
  return view->findChild<QMenu*>(QStringLiteral("copy_menu"));
}

bool SaveScreenshot(QWidget& widget, const QString& path, QWidget* popup) {
  QPixmap picture = widget.grab();
  if (popup != nullptr && popup->isVisible()) {
    QPainter painter(&picture);
    // A popup is a window of its own, which grab() leaves out. Its screen corner is mapped into
    // the widget: a popup at (130, 240) over a widget at (100, 200) is drawn at (30, 40).
    painter.drawPixmap(widget.mapFromGlobal(popup->mapToGlobal(QPoint(0, 0))), popup->grab());
  }
  return picture.save(path);
}

}  // namespace tavrel
