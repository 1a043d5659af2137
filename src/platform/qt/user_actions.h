#pragma once
// What a user does to a dialog window, done through its widgets: choose a menu command, type into
// an edit, pick a combo entry, click a button, double-click a list entry, take a picture. Used by
// the window program's scripted tour (--screenshot, --timing).
#include <QString>

#include "platform/qt/dialog_window.h"

namespace tavrel {

bool ChooseCommand(DialogWindow& window, int commandId);
bool TypeText(DialogWindow& window, int editId, const QString& text);
bool ChooseComboEntry(DialogWindow& window, int comboId, int index);
bool ClickButton(DialogWindow& window, int buttonId);
bool DoubleClickEntry(DialogWindow& window, int listId, int row);
int EntryCount(DialogWindow& window, int listId);  // rows of a list box or list view; -1 if none
bool SaveScreenshot(QWidget& widget, const QString& path);

}  // namespace tavrel
