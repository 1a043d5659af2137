// "物品来源" and "数据检查" through the widgets: the tree of an item's sources, the list of findings,
// and double-clicks that show what they name in the main window.
#include <QApplication>
#include <QComboBox>
#include <QLabel>
#include <QTableView>
#include <QTest>
#include <QTreeWidget>

#include "platform/message_box.h"
#include "platform/text_codec.h"
#include "support/bag_chain.h"
#include "support/fixture.h"
#include "support/memory_settings.h"
#include "window_fixture.h"

using namespace tavrel;

namespace tavrel::test {
namespace {

class CrossReferenceWindowTest : public WindowTest {
 protected:
  CrossReferenceWindowTest() {
    WriteSmallWorld(folder_);
    OpenMain(folder_.Root());
    ChooseMenu(ID_LOAD_ALL);
  }

  void ShowItem(const char* nameUtf8) {
    Type(IDC_ITEM_SEARCH_EDIT, QString::fromUtf8(nameUtf8));
    Click(IDC_ITEM_SEARCH);
    DoubleClick(IDC_ITEM_LIST, 0);
  }

  // The one tool window of `templateId` that the menu command opened.
  DialogWindow* OpenTool(int command, UINT templateId) {
    ChooseMenu(command);
    const std::vector<DialogWindow*> open = WindowsOf(templateId);
    EXPECT_EQ(open.size(), 1u);
    return open.empty() ? nullptr : open.front();
  }

  DataFolder folder_;
};

template <typename W>
W* Find(DialogWindow& window, int id) {
  return window.findChild<W*>(QStringLiteral("control_%1").arg(id));
}

// 物品来源 is a tool window: a double-click shows the character in the main window at once, and
// the window stays open for the next one; chosen again, the one window shows the item now meant.
TEST_F(CrossReferenceWindowTest, sources_tool_window_navigates_the_main_window_and_stays_open) {
  ShowItem("回复丹");
  DialogWindow* tool = OpenTool(ID_ITEM_SOURCES, IDD_ITEM_SOURCES);
  ASSERT_NE(tool, nullptr);
  DialogWindow& window = *tool;
  EXPECT_FALSE(Main().IsBlocked());
  auto* caption = Find<QLabel>(window, IDC_SOURCE_CAPTION);
  ASSERT_NE(caption, nullptr);
  // Counted as tavrel-cli sources counts, not only what the tree shows open.
  EXPECT_EQ(Text(caption->text()),
            "回复丹：直接掉落的 1 个角色，装着它的 1 个福袋；经由福袋（任意层数）共有 0 个角色、1 个福袋");
  auto* tree = Find<QTreeWidget>(window, IDC_SOURCE_TREE);
  ASSERT_NE(tree, nullptr);
  ASSERT_EQ(tree->topLevelItemCount(), 2);
  EXPECT_EQ(Text(tree->topLevelItem(0)->text(0)), "角色 火狐  掉落表 5  概率 50");
  EXPECT_EQ(Text(tree->topLevelItem(1)->text(0)), "福袋 宝箱福袋  掉落表 9  概率 1");
  const QPoint where = tree->visualItemRect(tree->topLevelItem(0)).center();
  QTest::mouseClick(tree->viewport(), Qt::LeftButton, {}, where);
  QTest::mouseDClick(tree->viewport(), Qt::LeftButton, {}, where);
  ASSERT_FALSE(dlg_.m_basicInfo.Rows().empty());
  EXPECT_EQ(dlg_.m_characterList.GetCurSel(), 0);  // 火狐, shown in the main window
  EXPECT_EQ(tavrel::GbkToUtf8(dlg_.m_basicInfo.Rows()[0][1]), "火狐");
  EXPECT_EQ(Column(IDC_BASIC_INFO, 1).value(0), QString::fromUtf8("火狐"));  // on screen already
  EXPECT_TRUE(window.isVisible());

  ShowItem("短剑");
  ChooseMenu(ID_ITEM_SOURCES);
  ASSERT_EQ(WindowsOf(IDD_ITEM_SOURCES).size(), 1u);
  EXPECT_EQ(WindowsOf(IDD_ITEM_SOURCES).front(), &window);
  EXPECT_EQ(Text(caption->text()), "短剑：直接掉落的 2 个角色，装着它的 0 个福袋");
}

// Enter on the tree shows the selected character, as a double-click does; the window stays open.
TEST_F(CrossReferenceWindowTest, enter_in_the_sources_tree_shows_the_character) {
  ShowItem("短剑");
  DialogWindow* tool = OpenTool(ID_ITEM_SOURCES, IDD_ITEM_SOURCES);
  ASSERT_NE(tool, nullptr);
  DialogWindow& window = *tool;
  auto* tree = Find<QTreeWidget>(window, IDC_SOURCE_TREE);
  ASSERT_NE(tree, nullptr);
  ASSERT_EQ(tree->topLevelItemCount(), 2);
  tree->setCurrentItem(tree->topLevelItem(1));
  PressKey(window, IDC_SOURCE_TREE, Qt::Key_Return);
  EXPECT_EQ(dlg_.m_characterList.GetCurSel(), 1);  // 山贼
  EXPECT_TRUE(window.isVisible());
}

// The tree opens at once however many sources lie below: a bag's own sources are looked up and
// inserted when the user opens it.
TEST_F(CrossReferenceWindowTest, a_bag_opens_into_what_gives_it_when_the_user_opens_it) {
  folder_.Write("DROPITEM.TXT",
                "drop = 9, 回復丹, 1\ndrop = 5, 短劍, 100, 回復丹, 50\ndrop = 7, 短劍, 10, 寶箱福袋, 3\n");
  ChooseMenu(ID_LOAD_ALL);
  ShowItem("回复丹");
  DialogWindow* tool = OpenTool(ID_ITEM_SOURCES, IDD_ITEM_SOURCES);
  ASSERT_NE(tool, nullptr);
  DialogWindow& window = *tool;
  auto* tree = Find<QTreeWidget>(window, IDC_SOURCE_TREE);
  ASSERT_NE(tree, nullptr);
  ASSERT_EQ(tree->topLevelItemCount(), 2);
  QTreeWidgetItem* bag = tree->topLevelItem(1);
  EXPECT_EQ(bag->childCount(), 0);
  EXPECT_EQ(bag->childIndicatorPolicy(), QTreeWidgetItem::ShowIndicator);
  tree->expandItem(bag);
  ASSERT_EQ(bag->childCount(), 1);
  EXPECT_EQ(Text(bag->child(0)->text(0)), "角色 山贼  掉落表 7  概率 3");
  tree->collapseItem(bag);
  window.RefreshControls();
  EXPECT_FALSE(bag->isExpanded());  // closed stays closed
  tree->expandItem(bag);            // opened again: the same children, not twice
  EXPECT_EQ(bag->childCount(), 1);
  tree->setCurrentItem(bag->child(0));
  PressKey(window, IDC_SOURCE_TREE, Qt::Key_Return);
  EXPECT_EQ(dlg_.m_characterList.GetCurSel(), 1);  // 山贼
}

// A ring of bags opened branch after branch down to the bag that closes it: each opened bag knows
// only the one above it, and the bag already above cannot be opened again.
TEST_F(CrossReferenceWindowTest, a_ring_of_bags_opens_level_by_level_to_the_bag_that_closes_it) {
  constexpr int kBags = 2000;
  WriteBagChain(folder_, kBags, BagShape::Ring);
  ChooseMenu(ID_LOAD_ALL);
  ShowItem("宝石");
  DialogWindow* tool = OpenTool(ID_ITEM_SOURCES, IDD_ITEM_SOURCES);
  ASSERT_NE(tool, nullptr);
  auto* tree = Find<QTreeWidget>(*tool, IDC_SOURCE_TREE);
  ASSERT_NE(tree, nullptr);
  ASSERT_EQ(tree->topLevelItemCount(), 1);
  QTreeWidgetItem* node = tree->topLevelItem(0);
  for (int depth = 0; depth < kBags; ++depth) {
    const std::string bag = "袋" + std::to_string(kBags - 1 - depth);
    ASSERT_TRUE(Text(node->text(0)).starts_with("福袋 " + bag + "  ")) << depth;
    ASSERT_EQ(node->childIndicatorPolicy(), QTreeWidgetItem::ShowIndicator) << depth;
    tree->expandItem(node);
    if (depth + 1 < kBags) {
      ASSERT_EQ(node->childCount(), 1) << depth;
      node = node->child(0);
    }
  }
  // Under 袋0: the bandit, and the last bag, which holds 袋0 and is above it.
  ASSERT_EQ(node->childCount(), 2);
  EXPECT_EQ(Text(node->child(0)->text(0)), "角色 山贼  掉落表 1  概率 1");
  EXPECT_EQ(Text(node->child(1)->text(0)), "福袋 袋1999  掉落表 2001  概率 4  (循环：这个福袋已在上层)");
  EXPECT_NE(node->child(1)->childIndicatorPolicy(), QTreeWidgetItem::ShowIndicator);
}

TEST_F(CrossReferenceWindowTest, sources_without_an_item_say_so_in_a_message) {
  ChooseMenu(ID_ITEM_SOURCES);
  ASSERT_FALSE(closer_->SeenBoxes().empty());
  EXPECT_EQ(Text(closer_->SeenBoxes().back().text), "请先选择一个物品：双击物品列表中的物品，或在其中选中一个。");
}

// 数据检查 works on the data loaded: it reads nothing again and leaves the main window as it was;
// a double-click or Enter on a finding shows it in the main window at once, and the list stays.
TEST_F(CrossReferenceWindowTest, check_tool_window_lists_findings_and_navigates_without_reloading) {
  folder_.Write("DROPITEM.TXT",
                "drop = 9, 回復丹, 1\ndrop = 5, 短劍, 100, 回復丹, 50\ndrop = 7, 短劍, 10\ndrop = 11, 長劍, 5\n");
  ChooseMenu(ID_LOAD_ALL);
  DoubleClick(IDC_CHARACTER_LIST, 1);
  const auto shown = dlg_.m_basicInfo.Rows();
  const std::string status = dlg_.GetDlgItemText(IDC_STATUS_GROUP);
  folder_.Write("Players.txt", "");  // read again, the check would find no character at all

  DialogWindow* tool = OpenTool(ID_DATA_CHECK, IDD_DATA_CHECK);
  ASSERT_NE(tool, nullptr);
  DialogWindow& window = *tool;
  EXPECT_EQ(dlg_.m_basicInfo.Rows(), shown);
  EXPECT_EQ(dlg_.GetDlgItemText(IDC_STATUS_GROUP), status);
  EXPECT_EQ(dlg_.m_characterList.GetCount(), 2);
  EXPECT_FALSE(Main().IsBlocked());

  auto* counts = Find<QLabel>(window, IDC_FINDING_COUNTS);
  ASSERT_NE(counts, nullptr);
  EXPECT_EQ(Text(counts->text()), "共 2 项：未知物品 1，未使用的掉落表 1");
  auto* list = Find<QTableView>(window, IDC_FINDING_LIST);
  ASSERT_NE(list, nullptr);
  ASSERT_EQ(list->model()->rowCount(), 2);
  const auto cell = [&](int row, int column) { return Text(list->model()->index(row, column).data().toString()); };
  EXPECT_EQ(cell(0, 0), "未知物品");
  EXPECT_EQ(cell(0, 1), "data/DROPITEM.TXT:4");
  EXPECT_EQ(cell(0, 2), "长剑");
  EXPECT_EQ(cell(0, 3), "没有这个名称的物品；最接近的：短剑");
  const QPoint where = list->visualRect(list->model()->index(0, 0)).center();
  QTest::mouseClick(list->viewport(), Qt::LeftButton, {}, where);
  QTest::mouseDClick(list->viewport(), Qt::LeftButton, {}, where);
  EXPECT_EQ(dlg_.m_dropIdList.GetText(dlg_.m_dropIdList.GetCurSel()), "11");
  ASSERT_EQ(dlg_.m_dropInfo.Rows().size(), 1u);
  EXPECT_EQ(tavrel::GbkToUtf8(dlg_.m_dropInfo.Rows()[0][0]), "长剑");
  EXPECT_EQ(Column(IDC_DROP_INFO, 0), QStringList{QString::fromUtf8("长剑")});  // on screen already
  // The row of the unknown item is selected: the finding is about it.
  EXPECT_EQ(dlg_.m_dropInfo.GetSelectedRows(), std::vector<int>{0});
  EXPECT_TRUE(Widget<QTableView>(IDC_DROP_INFO)->selectionModel()->isRowSelected(0, {}));
  EXPECT_TRUE(window.isVisible());

  // The next finding by keyboard: table 11 again, which nothing uses, after another table was shown.
  DoubleClick(IDC_DROP_ID_LIST, 0);
  ASSERT_EQ(dlg_.m_dropIdList.GetText(dlg_.m_dropIdList.GetCurSel()), "5");
  list->setCurrentIndex(list->model()->index(1, 0));
  PressKey(window, IDC_FINDING_LIST, Qt::Key_Return);
  EXPECT_EQ(dlg_.m_dropIdList.GetText(dlg_.m_dropIdList.GetCurSel()), "11");
  EXPECT_TRUE(window.isVisible());

  ChooseMenu(ID_DATA_CHECK);  // chosen again: the same window, in front
  EXPECT_EQ(WindowsOf(IDD_DATA_CHECK).size(), 1u);
  window.close();
  QApplication::processEvents();
  EXPECT_TRUE(WindowsOf(IDD_DATA_CHECK).empty());
  ChooseMenu(ID_DATA_CHECK);  // closed, it opens anew
  EXPECT_EQ(WindowsOf(IDD_DATA_CHECK).size(), 1u);
}

// A finding that names no record of a list (a block without a name) says so, and where to look,
// instead of doing nothing; an unknown item in a longer table has its own row selected.
TEST_F(CrossReferenceWindowTest, a_finding_shows_its_row_or_says_why_it_shows_nothing) {
  folder_.Write("DROPITEM.TXT", "drop = 5, 短劍, 100, 回復丹, 50, 長劍, 5\ndrop = 7, 短劍, 10\n");
  folder_.Write("Players.txt",
                "[character]\ncode = 火狐\ndrop = 5\n\n[character]\ncode = 山賊\ndrop = 7\n[character]\n");
  ChooseMenu(ID_LOAD_ALL);
  DialogWindow* tool = OpenTool(ID_DATA_CHECK, IDD_DATA_CHECK);
  ASSERT_NE(tool, nullptr);
  auto* list = Find<QTableView>(*tool, IDC_FINDING_LIST);
  ASSERT_NE(list, nullptr);
  const auto rowOf = [&](const char* kindUtf8) {
    for (int row = 0; row < list->model()->rowCount(); ++row) {
      if (Text(list->model()->index(row, 0).data().toString()) == kindUtf8) return row;
    }
    return -1;
  };
  const int unknown = rowOf("未知物品");
  const int unnamed = rowOf("没有名称的区块");
  ASSERT_GE(unknown, 0);
  ASSERT_GE(unnamed, 0);

  list->setCurrentIndex(list->model()->index(unknown, 0));
  PressKey(*tool, IDC_FINDING_LIST, Qt::Key_Return);
  ASSERT_EQ(dlg_.m_dropInfo.Rows().size(), 3u);
  EXPECT_EQ(dlg_.m_dropInfo.GetSelectedRows(), std::vector<int>{2});
  EXPECT_TRUE(Widget<QTableView>(IDC_DROP_INFO)->selectionModel()->isRowSelected(2, {}));

  const size_t boxes = closer_->SeenBoxes().size();
  list->setCurrentIndex(list->model()->index(unnamed, 0));
  PressKey(*tool, IDC_FINDING_LIST, Qt::Key_Return);
  ASSERT_EQ(closer_->SeenBoxes().size(), boxes + 1);
  EXPECT_EQ(Text(closer_->SeenBoxes().back().text),
            "这一项不是列表中的角色、物品或掉落表，请在文件中查看：data/Players.txt:8");
}

// The list shows every finding or one kind, chosen under it with the count of each; a finding
// chosen in a filtered list is the one shown, and the kind stays chosen when the check runs again.
TEST_F(CrossReferenceWindowTest, findings_are_filtered_by_kind) {
  folder_.Write("DROPITEM.TXT", "drop = 5, 短劍, 100, 無此物, 50\ndrop = 7, 短劍, 10\ndrop = 8, 長劍, 1\n");
  ChooseMenu(ID_LOAD_ALL);
  DialogWindow* tool = OpenTool(ID_DATA_CHECK, IDD_DATA_CHECK);
  ASSERT_NE(tool, nullptr);
  auto* list = Find<QTableView>(*tool, IDC_FINDING_LIST);
  auto* kinds = Find<QComboBox>(*tool, IDC_FINDING_KIND);
  ASSERT_NE(list, nullptr);
  ASSERT_NE(kinds, nullptr);
  QStringList entries;
  for (int i = 0; i < kinds->count(); ++i) entries << kinds->itemText(i);
  EXPECT_EQ(entries, (QStringList{QString::fromUtf8("全部类型（4）"), QString::fromUtf8("未知物品（2）"),
                                  QString::fromUtf8("缺少掉落表（1）"), QString::fromUtf8("未使用的掉落表（1）")}));
  EXPECT_EQ(list->model()->rowCount(), 4);

  kinds->setCurrentIndex(1);  // as the user chooses it
  ASSERT_EQ(list->model()->rowCount(), 2);
  for (int row = 0; row < 2; ++row) {
    EXPECT_EQ(Text(list->model()->index(row, 0).data().toString()), "未知物品");
  }
  EXPECT_EQ(Text(list->model()->index(1, 2).data().toString()), "长剑");
  list->setCurrentIndex(list->model()->index(1, 0));
  PressKey(*tool, IDC_FINDING_LIST, Qt::Key_Return);
  EXPECT_EQ(dlg_.m_dropIdList.GetText(dlg_.m_dropIdList.GetCurSel()), "8");

  ChooseMenu(ID_DATA_CHECK);  // the check again, in the open window
  EXPECT_EQ(kinds->currentIndex(), 1);
  EXPECT_EQ(list->model()->rowCount(), 2);
  kinds->setCurrentIndex(0);
  EXPECT_EQ(list->model()->rowCount(), 4);
}

// A tool window closed flush with the screen's corner opens there again (its kept position is
// its client area's; the frame is not counted twice), and one kept off the screen is centred.
TEST_F(CrossReferenceWindowTest, a_tool_window_opens_where_it_was_closed) {
  MemorySettings settings;
  DialogWindow::SetRemembersGeometry(true);
  DialogWindow* tool = OpenTool(ID_DATA_CHECK, IDD_DATA_CHECK);
  ASSERT_NE(tool, nullptr);
  const QRect available = tool->screen()->availableGeometry();
  const QSize frame = tool->frameGeometry().size();
  const QPoint corner(available.right() + 1 - frame.width(), available.bottom() + 1 - frame.height());
  tool->move(corner);
  tool->close();
  QApplication::processEvents();
  tool = OpenTool(ID_DATA_CHECK, IDD_DATA_CHECK);
  ASSERT_NE(tool, nullptr);
  EXPECT_EQ(tool->pos(), corner);
  tool->move(available.right() + 200, available.bottom() + 200);
  tool->close();
  QApplication::processEvents();
  tool = OpenTool(ID_DATA_CHECK, IDD_DATA_CHECK);
  ASSERT_NE(tool, nullptr);
  EXPECT_TRUE(available.contains(QRect(tool->pos(), tool->size())));
  tool->close();
  QApplication::processEvents();
  DialogWindow::SetRemembersGeometry(false);
}

// The place is kept in the screen's own pixels ("screen X Y W H maximised"), so that a run at
// another scale finds a window of the same size; a place kept by Qt's own bytes is still taken.
TEST_F(CrossReferenceWindowTest, a_window_place_is_kept_in_screen_pixels) {
  MemorySettings settings;
  DialogWindow::SetRemembersGeometry(true);
  const std::string key = "window/" + std::to_string(IDD_DATA_CHECK) + "/geometry";
  const qreal scale = Main().devicePixelRatioF();
  const auto px = [scale](int logical) { return std::to_string(qRound(logical * scale)); };
  settings.Write(key, "screen " + px(40) + " " + px(60) + " " + px(500) + " " + px(300) + " 0");
  DialogWindow* tool = OpenTool(ID_DATA_CHECK, IDD_DATA_CHECK);
  ASSERT_NE(tool, nullptr);
  EXPECT_EQ(tool->geometry(), QRect(40, 60, 500, 300));
  tool->setGeometry(50, 70, 520, 310);
  const QByteArray qtBytes = tool->saveGeometry();
  tool->close();
  QApplication::processEvents();
  EXPECT_EQ(settings.Read(key), "screen " + px(50) + " " + px(70) + " " + px(520) + " " + px(310) + " 0");

  settings.Write(key, qtBytes.toBase64().toStdString());
  tool = OpenTool(ID_DATA_CHECK, IDD_DATA_CHECK);
  ASSERT_NE(tool, nullptr);
  EXPECT_EQ(tool->size(), QSize(520, 310));
  tool->close();
  QApplication::processEvents();
  DialogWindow::SetRemembersGeometry(false);
}

}  // namespace
}  // namespace tavrel::test
