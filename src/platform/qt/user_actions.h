#pragma once
// What a user does to a dialog window, done through its widgets: choose a menu command, type into
// an edit, pick a combo entry, click a button, double-click a list entry, right-click rows, take
// a picture. Used by
// the window program's scripted tour (--screenshot, --timing).
#include <QString>

class QMenu;

#include "platform/qt/dialog_window.h"

namespace tavrel {

bool ChooseCommand(DialogWindow& window, int commandId);
bool TypeText(DialogWindow& window, int editId, const QString& text);
bool ChooseComboEntry(DialogWindow& window, int comboId, int index);
bool ClickButton(DialogWindow& window, int buttonId);
bool DoubleClickEntry(DialogWindow& window, int listId, int row);
int EntryCount(DialogWindow& window, int listId);  // rows of a list box or list view; -1 if none
// Opens the drop-down menu at `position` on the menu bar, below its title: the menu, or null.
QMenu* OpenMenuBarMenu(DialogWindow& window, int position);
// Selects every row of a list view and right-clicks the first: the menu that opened, or null.
QMenu* RightClickAllRows(DialogWindow& window, int listViewId);
// A picture of `widget`, with `popup` (an open menu) drawn where it stands on screen.
bool SaveScreenshot(QWidget& widget, const QString& path, QWidget* popup = nullptr);

}  // namespace tavrel
