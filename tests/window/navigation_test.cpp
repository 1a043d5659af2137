// Reaching every record: two characters of one name each from its own entry, an item from a row
// of a drop table, the About box from the Help menu.
#include <QGroupBox>
#include <QMenu>
#include <QMenuBar>
#include <QTest>

#include "resources/resources.h"
#include "support/fixture.h"
#include "window_fixture.h"

using namespace tavrel;

namespace tavrel::test {
namespace {

class NavigationTest : public WindowTest {
 protected:
  QString Status() { return Widget<QGroupBox>(IDC_STATUS_GROUP)->title(); }
  QString DetailValue(const char* key) {
    const QStringList keys = Column(IDC_BASIC_INFO, 0);
    const int row = static_cast<int>(keys.indexOf(QString::fromUtf8(key)));
    return row < 0 ? QString() : Column(IDC_BASIC_INFO, 1)[row];
  }
  DataFolder folder_;
};

// The second 饥饿熊 used to show the first one's record.
TEST_F(NavigationTest, same_name_characters_each_entry_shows_its_own_record) {
  folder_.Write("Players.txt",
                "[character]\ncode = 飢餓熊\nlevel = 3\n\n"
                "[character]\ncode = 山賊\nlevel = 20\n\n"
                "[character]\ncode = 飢餓熊\nlevel = 9\n");
  folder_.Write("DROPITEM.TXT", "");
  folder_.Write("item.txt", "");
  folder_.Write("item2.txt", "");
  OpenMain(folder_.Root());
  ChooseMenu(ID_LOAD_ALL);
  DoubleClick(IDC_CHARACTER_LIST, 2);
  EXPECT_EQ(Text(DetailValue("等级")), "9");
  EXPECT_EQ(Text(Status()), "player = 饥饿熊, player_line = 9");
  DoubleClick(IDC_CHARACTER_LIST, 0);
  EXPECT_EQ(Text(DetailValue("等级")), "3");
  EXPECT_EQ(Text(Status()), "player = 饥饿熊, player_line = 1");
}

TEST_F(NavigationTest, drop_table_row_double_click_shows_that_item_as_the_item_list_would) {
  WriteSmallWorld(folder_);
  OpenMain(folder_.Root());
  ChooseMenu(ID_LOAD_ALL);
  DoubleClick(IDC_CHARACTER_LIST, 0);  // 火狐: 短剑 100, 回复丹 50
  DoubleClick(IDC_DROP_INFO, 1);
  EXPECT_EQ(Text(DetailValue("名称")), "回复丹");
  EXPECT_EQ(Entries(IDC_DROP_CHARACTER_LIST), QStringList{QString::fromUtf8("火狐")});
  EXPECT_EQ(Entries(IDC_LUCKY_BAG_LIST), QStringList{QString::fromUtf8("宝箱福袋")});
  // The same as a double-click on that item in the item list.
  const QStringList detail = Column(IDC_BASIC_INFO, 1);
  Type(IDC_ITEM_SEARCH_EDIT, QString::fromUtf8("回复丹"));
  Click(IDC_ITEM_SEARCH);
  DoubleClick(IDC_ITEM_LIST, 0);
  EXPECT_EQ(Column(IDC_BASIC_INFO, 1), detail);
  // The drop table stays as it was.
  EXPECT_EQ(Column(IDC_DROP_INFO, 0), QString::fromUtf8("短剑 回复丹").split(' '));
}

TEST_F(NavigationTest, help_menu_opens_the_about_box) {
  OpenMain(folder_.Root());
  const QList<QAction*> bar = Main().MenuBar()->actions();
  ASSERT_FALSE(bar.isEmpty());
  EXPECT_EQ(Text(bar.back()->text()), "帮助(&H)");  // the last entry of the bar
  QMenu* help = bar.back()->menu();
  ASSERT_NE(help, nullptr);
  ASSERT_EQ(help->actions().size(), 1);
  EXPECT_EQ(Text(help->actions().front()->text()), "关于 Tavrel(&A)...");
  WithNextDialog(
      [&](DialogWindow& about) {
        EXPECT_EQ(about.Dialog().TemplateId(), IDD_ABOUTBOX);
        EXPECT_TRUE(Main().IsBlocked());
      },
      [&] { help->actions().front()->trigger(); });
  EXPECT_FALSE(dlg_.IsEnded());
}

}  // namespace
}  // namespace tavrel::test
