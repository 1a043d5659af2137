#pragma once
// The main window on real widgets (offscreen), driven the way a user drives it: menu bar clicks,
// mouse clicks and double-clicks, typed text, keys through the window. Widgets are found by their
// object names ("control_<id>", "command_<id>").
#include <gtest/gtest.h>

#include <QApplication>
#include <QListView>
#include <QStringList>
#include <QTableView>
#include <filesystem>
#include <functional>
#include <memory>

#include "app/tavrel_dlg.h"
#include "platform/qt/dialog_runner.h"
#include "platform/qt/dialog_window.h"
#include "platform/qt/message_box.h"
#include "platform/qt/wait_cursor.h"
#include "support/message_recorder.h"

using namespace tavrel;

namespace tavrel::test {

// The one QApplication of the test program.
QApplication& TestApplication();

// The UTF-8 text of a widget's string, for readable comparisons.
std::string Text(const QString& text);

class WindowTest : public ::testing::Test {
 protected:
  WindowTest();
  ~WindowTest() override;

  // Opens the main window over the game folder `folder` (none: the current folder), shown and
  // active.
  DialogWindow& OpenMain(const std::filesystem::path& folder = {});
  DialogWindow& Main() { return *window_; }

  template <typename W>
  W* Widget(int id) {
    return qobject_cast<W*>(window_->ControlWidget(id));
  }
  QStringList Entries(int listId);                 // a list box's entries, as shown
  QStringList Column(int listViewId, int column);  // one column of a list view, as shown
  int CurrentRow(int listId);                      // the list box's highlighted row, -1 for none

  void ChooseMenu(int commandId);              // a click on the menu bar
  void Click(int buttonId);                    // a mouse click
  void DoubleClick(int listId, int row);       // a mouse double-click on an entry or row
  void Type(int editId, const QString& text);  // replaces the edit's text as typed
  void PressKey(DialogWindow& window, int editId, Qt::Key key, Qt::KeyboardModifiers modifiers = {});
  // The open windows of dialogs made from template `templateId` (tool windows: at most one).
  std::vector<DialogWindow*> WindowsOf(UINT templateId);
  // Runs `inside` on the next dialog that opens (modally: while `open` runs; a tool window: once
  // `open` has opened it).
  void WithNextDialog(const std::function<void(DialogWindow&)>& inside, const std::function<void()>& open);

  QtDialogRunner runner_;
  QtMessageBoxPresenter presenter_;
  MessageRecorder messages_{&presenter_};  // every box, also put on screen by presenter_
  QtWaitCursorPresenter waitCursor_;
  std::unique_ptr<MessageBoxCloser> closer_;
  CTavrelDlg dlg_;
  std::unique_ptr<DialogWindow> window_;
};

// Writes a small game world into the folder's data/ (Big5): two characters, three drop
// tables, a sword, a pill and a lucky bag that opens into table 9.
void WriteSmallWorld(const class DataFolder& folder);

}  // namespace tavrel::test
