/*
 * Surrounds each window test with one shared QApplication and an emptied store, shows the main
 * dialog in a real window and turns requests such as choosing a menu entry into mouse and key
 * events. The reading helpers go through the widgets' models, so a test can compare what is
 * displayed with what dlg_ holds. OpenMain has to come before any helper that uses window_, which
 * is null until then. Dialogs opened by a command are reached through a one-time hook on runner_,
 * both modal ones and tool windows.
 */
#include "window_fixture.h"

#include <QAbstractItemModel>
#include <QLineEdit>
#include <QMenuBar>
#include <QPushButton>
#include <QTest>
#include <QTimer>

#include "platform/message_box.h"
#include "platform/qt/keyboard_style.h"
#include "platform/qt/translation.h"
#include "store/current_store.h"
#include "support/fixture.h"

using namespace tavrel;

namespace tavrel::test {

// QApplication keeps references to argc and argv, so they are static and live as long as it does.
// The lambda runs on the first call alone; later calls return the same object, which is not
// deleted.
QApplication& TestApplication() {
  static int argc = 1;
  static char name[] = "test_window";
  static char* argv[] = {name, nullptr};
  static QApplication* application = [] {
    auto* made = new QApplication(argc, argv);
    InstallQtTranslation();
    InstallKeyboardMenuStyle();
    return made;
  }();
  return *application;
}

std::string Text(const QString& text) { return text.toStdString(); }

// The store is shared by the whole program, so it is cleared here and again in the destructor: no
// test starts with the data of the one before.
WindowTest::WindowTest() {
  TestApplication();
  CurrentStore().Clear();
  closer_ = std::make_unique<MessageBoxCloser>();
}

WindowTest::~WindowTest() {
  // The window goes first, so no widget is left displaying the store when it is cleared.
  window_.reset();
  CurrentStore().Clear();
}

DialogWindow& WindowTest::OpenMain(const std::filesystem::path& folder) {
  // The folder is set before the window is made and initialised; an empty path leaves the dialog's
  // own choice alone.
  if (!folder.empty()) dlg_.SetGameFolder(folder);
  window_ = std::make_unique<DialogWindow>(dlg_);
  window_->Initialise();
  // The test screen is smaller than the window: the tests see it at its template size.
  window_->resize(window_->TemplateSize());
  window_->show();
  window_->activateWindow();
  // Mouse and key events need a window that is really on screen, so this waits for it before any
  // test sends one.
  EXPECT_TRUE(QTest::qWaitForWindowExposed(window_.get()));
  return *window_;
}

QStringList WindowTest::Entries(int listId) {
  QStringList entries;
  auto* view = Widget<QListView>(listId);
  if (view == nullptr) return entries;
  for (int row = 0; row < view->model()->rowCount(); ++row) entries << view->model()->index(row, 0).data().toString();
  return entries;
}

QStringList WindowTest::Column(int listViewId, int column) {
  QStringList cells;
  auto* view = Widget<QTableView>(listViewId);
  if (view == nullptr) return cells;
  for (int row = 0; row < view->model()->rowCount(); ++row) {
    cells << view->model()->index(row, column).data().toString();
  }
  return cells;
}

// With several rows selected this gives the first one Qt lists. The id must name a list box of the
// open window.
int WindowTest::CurrentRow(int listId) {
  auto* view = Widget<QListView>(listId);
  const QModelIndexList selected = view->selectionModel()->selectedIndexes();
  return selected.isEmpty() ? -1 : selected.front().row();
}

void WindowTest::ChooseMenu(int commandId) {
  QMenuBar* bar = window_->MenuBar();
  auto* action = bar->findChild<QAction*>(QStringLiteral("command_%1").arg(commandId));
  // A failed ASSERT leaves this helper but not the calling test, which goes on with the failure
  // recorded.
  ASSERT_NE(action, nullptr);
  QTest::mouseClick(bar, Qt::LeftButton, {}, bar->actionGeometry(action).center());
}

void WindowTest::Click(int buttonId) {
  auto* button = Widget<QPushButton>(buttonId);
  ASSERT_NE(button, nullptr);
  QTest::mouseClick(button, Qt::LeftButton);
}

void WindowTest::DoubleClick(int listId, int row) {
  auto* view = Widget<QAbstractItemView>(listId);
  ASSERT_NE(view, nullptr);
  const QModelIndex index = view->model()->index(row, 0);
  ASSERT_TRUE(index.isValid());
  // Scrolling comes before measuring: a row out of view has no point inside the viewport to click.
  view->scrollTo(index);
  const QPoint at = view->visualRect(index).center();
  // A user's double-click: press and release, then the second press.
  QTest::mouseClick(view->viewport(), Qt::LeftButton, {}, at);
  QTest::mouseDClick(view->viewport(), Qt::LeftButton, {}, at);
}

void WindowTest::Type(int editId, const QString& text) {
  auto* edit = Widget<QLineEdit>(editId);
  ASSERT_NE(edit, nullptr);
  edit->selectAll();
  edit->insert(text);
}

void WindowTest::PressKey(DialogWindow& window, int editId, Qt::Key key, Qt::KeyboardModifiers modifiers) {
  // The key is sent to the window, which passes it to the focused widget, so the control must have
  // the focus first. An id without a control leaves the focus where it was.
  if (QWidget* target = window.ControlWidget(editId)) target->setFocus();
  QTest::keyClick(window.windowHandle(), key, modifiers);
}

std::vector<DialogWindow*> WindowTest::WindowsOf(UINT templateId) {
  std::vector<DialogWindow*> windows;
  for (DialogWindow* window : DialogWindow::OpenWindows()) {
    if (window->Dialog().TemplateId() == templateId) windows.push_back(window);
  }
  return windows;
}

void WindowTest::WithNextDialog(const std::function<void(DialogWindow&)>& inside, const std::function<void()>& open) {
  bool ran = false;
  runner_.SetOpenedHook([&](DialogWindow& window) {
    runner_.SetOpenedHook(nullptr);
    ran = true;
    inside(window);
    if (window.isVisible()) window.close();  // never leave a test waiting on a modal loop
  });
  open();
  // A tool window's `open` returns at once; the hook runs from the event loop.
  const bool opened = ran || QTest::qWaitFor([&] { return ran; }, 2000);
  // When no dialog came, the hook still refers to locals of this call; removing it keeps a later
  // dialog from running it.
  runner_.SetOpenedHook(nullptr);
  EXPECT_TRUE(opened) << "no dialog opened";
}

// Characters reach tables 5 and 7 through their drop values. Table 9 is reached through
// use_magic_id of 寶箱福袋 instead.
void WriteSmallWorld(const DataFolder& folder) {
  folder.Write("Players.txt",
               "[character]\ncode = 火狐\nlevel = 10\ndrop = 5\n\n"
               "[character]\ncode = 山賊\nlevel = 20\ndrop = 7\n");
  folder.Write("DROPITEM.TXT",
               "drop = 9, 回復丹, 1\n"
               "drop = 5, 短劍, 100, 回復丹, 50\n"
               "drop = 7, 短劍, 10\n");
  const char* items =
      "[item]\ncode = 短劍\ntype = itemTypeWeapon,itemTypeSword\n\n"
      "[item]\ncode = 回復丹\ntype = itemTypeItem\n\n"
      "[item]\ncode = 寶箱福袋\ntype = itemTypeItem,itemTypeLetto\nuse_magic_id = 9\n";
  folder.Write("item.txt", items);
  folder.Write("item2.txt", "");
}

}  // namespace tavrel::test
