// Tab order and copying: Tab leaves list views like any control, in template order; Ctrl+C and
// the right-click "复制" copy the selected rows as tab-separated text, and the status caption
// copies from its own right-click menu.
#include <QClipboard>
#include <QContextMenuEvent>
#include <QGroupBox>
#include <QImage>
#include <QMenu>
#include <QStyleOptionGroupBox>
#include <QTest>

#include "resources/resources.h"
#include "support/fixture.h"
#include "window_fixture.h"

using namespace tavrel;

namespace tavrel::test {
namespace {

class FocusAndCopyTest : public WindowTest {
 protected:
  FocusAndCopyTest() {
    WriteSmallWorld(folder_);
    OpenMain(folder_.Root());
    EXPECT_TRUE(QTest::qWaitForWindowActive(&Main()));
    ChooseMenu(ID_LOAD_ALL);
    DoubleClick(IDC_CHARACTER_LIST, 0);  // 火狐: table 5, two rows
    QApplication::clipboard()->setText(QStringLiteral("before"));
  }

  QWidget* Focused() { return QApplication::focusWidget(); }
  QString Clipboard() { return QApplication::clipboard()->text(); }

  // A right-click at `position` of `target`; returns the menu that opened, if any.
  QMenu* RightClick(QWidget* target, const QPoint& position, QWidget* menuParent) {
    QContextMenuEvent event(QContextMenuEvent::Mouse, position, target->mapToGlobal(position));
    QApplication::sendEvent(target, &event);
    return menuParent->findChild<QMenu*>(QStringLiteral("copy_menu"));
  }

  DataFolder folder_;
};

// Once Tab reached a list view it stepped from cell to cell and never left.
TEST_F(FocusAndCopyTest, tab_and_shift_tab_leave_list_views_in_window_order) {
  struct Case {
    int from;
    int next;
    int previous;
  };
  for (const Case& c : {Case{IDC_BASIC_INFO, IDC_DROP_ID_LIST, IDC_CHARACTER_LIST},
                        Case{IDC_DROP_INFO, IDC_ITEM_SEARCH_EDIT, IDC_DROP_ID_LIST}}) {
    Main().ControlWidget(c.from)->setFocus();
    QTest::keyClick(Main().windowHandle(), Qt::Key_Tab);
    EXPECT_EQ(Focused(), Main().ControlWidget(c.next)) << c.from;
    Main().ControlWidget(c.from)->setFocus();
    QTest::keyClick(Main().windowHandle(), Qt::Key_Backtab, Qt::ShiftModifier);
    EXPECT_EQ(Focused(), Main().ControlWidget(c.previous)) << c.from;
  }
}

// Left to right, top to bottom: the character panel, then the item panel.
TEST_F(FocusAndCopyTest, tab_visits_every_control_once_left_to_right_top_to_bottom) {
  const std::vector<int> order{IDC_CHARACTER_LIST,
                               IDC_BASIC_INFO,
                               IDC_DROP_ID_LIST,
                               IDC_DROP_INFO,
                               IDC_ITEM_SEARCH_EDIT,
                               IDC_ITEM_SEARCH,
                               IDC_CHARACTER_SEARCH_EDIT,
                               IDC_CHARACTER_SEARCH,
                               IDC_TYPE_FILTER,
                               IDC_FILTER,
                               IDC_ITEM_LIST,
                               IDC_DROP_CHARACTER_LIST,
                               IDC_LUCKY_BAG_LIST};
  Main().ControlWidget(order.front())->setFocus();
  for (size_t i = 1; i <= order.size(); ++i) {
    QTest::keyClick(Main().windowHandle(), Qt::Key_Tab);
    EXPECT_EQ(Focused(), Main().ControlWidget(order[i % order.size()])) << "after " << order[i - 1];
  }
}

// Entered by Tab with nothing selected, a list has no current row: Down selects its first entry.
TEST_F(FocusAndCopyTest, a_list_entered_by_tab_selects_its_first_entry_with_down) {
  auto* drops = Widget<QTableView>(IDC_DROP_INFO);
  ASSERT_GE(drops->model()->rowCount(), 2);
  drops->selectionModel()->clear();
  Main().ControlWidget(IDC_DROP_ID_LIST)->setFocus();
  QTest::keyClick(Main().windowHandle(), Qt::Key_Tab);
  ASSERT_EQ(Focused(), drops);
  EXPECT_FALSE(drops->currentIndex().isValid());
  QTest::keyClick(Main().windowHandle(), Qt::Key_Down);
  EXPECT_EQ(drops->currentIndex().row(), 0);
  EXPECT_EQ(dlg_.m_dropInfo.GetSelectionMark(), 0);
}

// A list with the keyboard's focus looks so, empty or not: its frame changes (the style draws no
// focus mark of its own around a list).
TEST_F(FocusAndCopyTest, a_list_with_the_focus_shows_it) {
  for (const int id : {IDC_ITEM_LIST, IDC_DROP_CHARACTER_LIST, IDC_LUCKY_BAG_LIST, IDC_BASIC_INFO, IDC_DROP_INFO}) {
    QWidget* list = Main().ControlWidget(id);
    ASSERT_NE(list, nullptr);
    Main().ControlWidget(IDC_ITEM_SEARCH_EDIT)->setFocus();
    QApplication::processEvents();
    ASSERT_FALSE(list->hasFocus());
    const QImage unfocused = list->grab().toImage();
    list->setFocus();
    QApplication::processEvents();
    ASSERT_TRUE(list->hasFocus()) << id;
    EXPECT_NE(list->grab().toImage(), unfocused) << id;
  }
}

TEST_F(FocusAndCopyTest, ctrl_c_copies_selected_rows_as_tab_separated_text) {
  auto* drops = Widget<QTableView>(IDC_DROP_INFO);
  drops->setFocus();
  QTest::keyClick(drops, Qt::Key_A, Qt::ControlModifier);
  QTest::keyClick(Main().windowHandle(), Qt::Key_C, Qt::ControlModifier);
  EXPECT_EQ(Text(Clipboard()), "短剑\t100\n回复丹\t50");

  // One row of the detail: its key and value.
  auto* detail = Widget<QTableView>(IDC_BASIC_INFO);
  detail->setFocus();
  detail->selectRow(0);
  QTest::keyClick(Main().windowHandle(), Qt::Key_C, Qt::ControlModifier);
  EXPECT_EQ(Text(Clipboard()), Text(Column(IDC_BASIC_INFO, 0)[0] + '\t' + Column(IDC_BASIC_INFO, 1)[0]));

  // A list box: its selected entry.
  Widget<QListView>(IDC_CHARACTER_LIST)->setFocus();
  QTest::keyClick(Main().windowHandle(), Qt::Key_C, Qt::ControlModifier);
  EXPECT_EQ(Text(Clipboard()), "火狐");
}

TEST_F(FocusAndCopyTest, ctrl_c_with_nothing_selected_leaves_the_clipboard) {
  auto* drops = Widget<QTableView>(IDC_DROP_INFO);
  drops->clearSelection();
  drops->setFocus();
  QTest::keyClick(Main().windowHandle(), Qt::Key_C, Qt::ControlModifier);
  EXPECT_EQ(Text(Clipboard()), "before");
}

TEST_F(FocusAndCopyTest, right_click_on_a_list_offers_copy_of_the_selected_rows) {
  auto* drops = Widget<QTableView>(IDC_DROP_INFO);
  drops->selectRow(1);
  QMenu* menu = RightClick(drops->viewport(), drops->visualRect(drops->model()->index(1, 0)).center(), drops);
  ASSERT_NE(menu, nullptr);
  ASSERT_EQ(menu->actions().size(), 1);
  EXPECT_EQ(Text(menu->actions().front()->text()), "复制");
  menu->actions().front()->trigger();
  EXPECT_EQ(Text(Clipboard()), "回复丹\t50");
  menu->close();
  // The right-click opened no system menu.
  EXPECT_EQ(Main().findChild<QMenu*>(QStringLiteral("system_menu")), nullptr);
}

TEST_F(FocusAndCopyTest, right_click_on_status_caption_copies_it) {
  auto* status = Widget<QGroupBox>(IDC_STATUS_GROUP);
  const QPoint onTitle =
      status->mapTo(&Main(), QPoint(status->fontMetrics().horizontalAdvance(QStringLiteral("pl")), 4));
  QMenu* menu = RightClick(&Main(), onTitle, &Main());
  ASSERT_NE(menu, nullptr);
  menu->actions().front()->trigger();
  EXPECT_EQ(Clipboard(), status->title());
  EXPECT_TRUE(Clipboard().startsWith(QStringLiteral("player = "))) << Text(Clipboard());
  menu->close();
}

}  // namespace
}  // namespace tavrel::test
