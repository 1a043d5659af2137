// "物品来源" and "数据检查" through the widgets: the tree of an item's sources, the list of findings,
// and double-clicks that show what they name in the main window.
#include <QLabel>
#include <QTableView>
#include <QTest>
#include <QTreeWidget>

#include "platform/message_box.h"
#include "platform/text_codec.h"
#include "support/fixture.h"
#include "window_fixture.h"

using namespace tavrel;

namespace tavrel::test {
namespace {

class CrossReferenceWindowTest : public WindowTest {
 protected:
  CrossReferenceWindowTest() {
    WriteSmallWorld(folder_);
    OpenMain();
    ChooseMenu(ID_LOAD_ALL);
  }

  void ShowItem(const char* nameUtf8) {
    Type(IDC_ITEM_SEARCH_EDIT, QString::fromUtf8(nameUtf8));
    Click(IDC_ITEM_SEARCH);
    DoubleClick(IDC_ITEM_LIST, 0);
  }

  DataFolder folder_;
};

template <typename W>
W* Find(DialogWindow& window, int id) {
  return window.findChild<W*>(QStringLiteral("control_%1").arg(id));
}

TEST_F(CrossReferenceWindowTest, sources_tree_shows_characters_and_bags_and_a_double_click_shows_the_character) {
  ShowItem("回复丹");
  WithNextDialog(
      [&](DialogWindow& window) {
        auto* caption = Find<QLabel>(window, IDC_SOURCE_CAPTION);
        ASSERT_NE(caption, nullptr);
        EXPECT_EQ(Text(caption->text()), "回复丹：1 个角色，1 个福袋");
        auto* tree = Find<QTreeWidget>(window, IDC_SOURCE_TREE);
        ASSERT_NE(tree, nullptr);
        ASSERT_EQ(tree->topLevelItemCount(), 2);
        EXPECT_EQ(Text(tree->topLevelItem(0)->text(0)), "角色 火狐  掉落表 5  几率 50");
        EXPECT_EQ(Text(tree->topLevelItem(1)->text(0)), "福袋 宝箱福袋  掉落表 9  几率 1");
        QTreeWidgetItem* character = tree->topLevelItem(0);
        const QPoint where = tree->visualItemRect(character).center();
        QTest::mouseClick(tree->viewport(), Qt::LeftButton, {}, where);
        QTest::mouseDClick(tree->viewport(), Qt::LeftButton, {}, where);
        ASSERT_FALSE(dlg_.m_basicInfo.Rows().empty());
        EXPECT_EQ(dlg_.m_characterList.GetCurSel(), 0);  // 火狐, shown in the main window
        EXPECT_EQ(tavrel::GbkToUtf8(dlg_.m_basicInfo.Rows()[0][1]), "火狐");
      },
      [&] { ChooseMenu(ID_ITEM_SOURCES); });
}

TEST_F(CrossReferenceWindowTest, sources_without_an_item_say_so_in_a_message) {
  ChooseMenu(ID_ITEM_SOURCES);
  ASSERT_FALSE(closer_->SeenBoxes().empty());
  EXPECT_EQ(Text(closer_->SeenBoxes().back().text), "请先选择一个物品：双击物品列表中的物品，或在其中选中一个。");
}

TEST_F(CrossReferenceWindowTest, check_lists_findings_with_counts_and_a_double_click_shows_the_table) {
  folder_.Write("DROPITEM.TXT",
                "drop = 9, 回復丹, 1\ndrop = 5, 短劍, 100, 回復丹, 50\ndrop = 7, 短劍, 10\ndrop = 11, 長劍, 5\n");
  WithNextDialog(
      [&](DialogWindow& window) {
        auto* counts = Find<QLabel>(window, IDC_FINDING_COUNTS);
        ASSERT_NE(counts, nullptr);
        EXPECT_EQ(Text(counts->text()), "共 2 项：未知物品 1，未使用的掉落表 1");
        auto* list = Find<QTableView>(window, IDC_FINDING_LIST);
        ASSERT_NE(list, nullptr);
        ASSERT_EQ(list->model()->rowCount(), 2);
        const auto cell = [&](int row, int column) {
          return Text(list->model()->index(row, column).data().toString());
        };
        EXPECT_EQ(cell(0, 0), "未知物品");
        EXPECT_EQ(cell(0, 1), "data/DROPITEM.TXT:4");
        EXPECT_EQ(cell(0, 2), "长剑");
        EXPECT_EQ(cell(0, 3), "短剑");
        const QPoint where = list->visualRect(list->model()->index(0, 0)).center();
        QTest::mouseClick(list->viewport(), Qt::LeftButton, {}, where);
        QTest::mouseDClick(list->viewport(), Qt::LeftButton, {}, where);
        EXPECT_EQ(dlg_.m_dropIdList.GetText(dlg_.m_dropIdList.GetCurSel()), "11");
        ASSERT_EQ(dlg_.m_dropInfo.Rows().size(), 1u);
        EXPECT_EQ(tavrel::GbkToUtf8(dlg_.m_dropInfo.Rows()[0][0]), "长剑");
      },
      [&] { ChooseMenu(ID_DATA_CHECK); });
}

}  // namespace
}  // namespace tavrel::test
