/*
 * Checks what the main window's drop table view shows when a table is reached directly by id, from
 * the id list or from a lucky bag. Each test fills the store through the fixture, triggers one of
 * these routes and compares the view's rows. Several first put known rows in the view, so that a
 * request which finds no table can be seen to leave them alone. The failure cases for lucky bags
 * share one parameterised test.
 */
#include <gtest/gtest.h>

#include "app/dlg_fixture.h"
#include "platform/message_box.h"
#include "store/current_store.h"
#include "support/fixture.h"

using namespace tavrel;

namespace tavrel::test {
namespace {

class DropTableViewTest : public ViewTest {};

TEST_F(DropTableViewTest, show_drop_table_lists_entries_in_file_order_with_raw_probabilities) {
  // The repeated name must give two rows, and 0, -3 and the largest int32_t must come through
  // unchanged. "Sword" is expected as "sword" because the fixture lowers ASCII capitals when it
  // stores the entry.
  AddDropTable(4, 1, {{"金创药", 100}, {"短剑", 0}, {"金创药", -3}, {"Sword", 2147483647}});
  dlg.ShowDropTable(4);
  EXPECT_EQ(dlg.m_dropInfo.Rows(),
            GbkRows({{"金创药", "100"}, {"短剑", "0"}, {"金创药", "-3"}, {"sword", "2147483647"}}));
}

TEST_F(DropTableViewTest, show_drop_table_unknown_id_keeps_rows) {
  AddDropTable(4, 1, {{"甲", 1}});
  dlg.ShowDropTable(4);
  dlg.ShowDropTable(5);
  EXPECT_EQ(dlg.m_dropInfo.Rows(), GbkRows({{"甲", "1"}}));
}

// Unlike an unknown id, a table that exists but has no entries replaces the old rows with none.
TEST_F(DropTableViewTest, show_drop_table_table_without_entries_empties_the_view) {
  AddDropTable(4, 1, {{"甲", 1}});
  AddDropTable(6, 2);
  dlg.ShowDropTable(4);
  dlg.ShowDropTable(6);
  EXPECT_EQ(dlg.m_dropInfo.GetItemCount(), 0);
}

TEST_F(DropTableViewTest, id_list_double_click_shows_that_table_only) {
  AddDropTable(-2, 1, {{"负", 1}});
  AddDropTable(10, 2, {{"十", 2}});
  AddCharacter("甲", 1, {{"level", "3"}});
  DoubleClick(dlg.m_characterList, 0, &CTavrelDlg::OnDblclkCharacterList);
  // Taken after the character is shown, so the later comparison would notice the id list handler
  // clearing or refilling the character's details.
  const auto basic = dlg.m_basicInfo.Rows();
  const std::string status = Status();

  DoubleClick(dlg.m_dropIdList, 0, &CTavrelDlg::OnDblclkDropTableList);

  EXPECT_EQ(dlg.m_dropInfo.Rows(), GbkRows({{"负", "1"}}));
  EXPECT_EQ(dlg.m_basicInfo.Rows(), basic);
  EXPECT_EQ(Status(), status);
}

TEST_F(DropTableViewTest, id_list_entry_not_in_store_does_nothing) {
  AddDropTable(1, 1, {{"甲", 1}});
  dlg.ShowDropTable(1);
  // Has to follow AddDropTable, which rebuilds the list. The entry lands at index 1, after "1",
  // and its text matches no table id.
  dlg.m_dropIdList.AddString("3x");
  DoubleClick(dlg.m_dropIdList, 1, &CTavrelDlg::OnDblclkDropTableList);
  EXPECT_EQ(dlg.m_dropInfo.Rows(), GbkRows({{"甲", "1"}}));
  EXPECT_TRUE(RecordedMessages().empty());
}

TEST_F(DropTableViewTest, lucky_bag_selects_its_table_and_shows_it) {
  AddDropTable(1, 1, {{"甲", 1}});
  AddDropTable(7, 2, {{"乙", 5}, {"丙", 6}});
  AddDropTable(9, 3, {{"丁", 7}});
  AddLuckyBag("新年福袋", 7);
  // AddLuckyBag fills the store only, so the list box entry is added by hand, in GBK like the
  // stored name.
  dlg.m_luckyBagList.AddString(Gbk("新年福袋"));
  DoubleClick(dlg.m_luckyBagList, 0, &CTavrelDlg::OnDblclkLuckyBagList);
  // The ids are listed as 1, 7, 9, so table 7 is at index 1, neither first nor last.
  EXPECT_EQ(dlg.m_dropIdList.GetCurSel(), 1);
  EXPECT_EQ(dlg.m_dropInfo.Rows(), GbkRows({{"乙", "5"}, {"丙", "6"}}));
  EXPECT_TRUE(RecordedMessages().empty());
}

TEST_F(DropTableViewTest, lucky_bag_named_twice_first_bag_decides) {
  AddDropTable(3, 1, {{"甲", 1}});
  AddDropTable(8, 2, {{"乙", 2}});
  // The first bag has the higher drop id, so a lookup that went by ascending drop id would show
  // table 3 and fail here.
  AddLuckyBag("福袋", 8);
  AddLuckyBag("福袋", 3);
  dlg.m_luckyBagList.AddString(Gbk("福袋"));
  DoubleClick(dlg.m_luckyBagList, 0, &CTavrelDlg::OnDblclkLuckyBagList);
  EXPECT_EQ(dlg.m_dropInfo.Rows(), GbkRows({{"乙", "2"}}));
}

TEST_F(DropTableViewTest, lucky_bag_and_character_sharing_a_table_show_it_the_same_way) {
  AddDropTable(5, 1, {{"甲", 1}});
  AddCharacter("山贼", 2, {{"drop", "5"}});
  AddLuckyBag("福袋", 5);
  DoubleClick(dlg.m_characterList, 0, &CTavrelDlg::OnDblclkCharacterList);
  const auto fromCharacter = dlg.m_dropInfo.Rows();
  // Emptied so that the rows compared below can only come from the lucky bag's handler.
  dlg.m_dropInfo.DeleteAllItems();
  dlg.m_luckyBagList.AddString(Gbk("福袋"));
  DoubleClick(dlg.m_luckyBagList, 0, &CTavrelDlg::OnDblclkLuckyBagList);
  EXPECT_EQ(dlg.m_dropInfo.Rows(), fromCharacter);
}

struct BagFailureCase {
  const char* what;
  int32_t dropId;  // of the bag; kNoBag: the name is no bag
};
// 1 << 30 is 1073741824, which is none of the drop ids used in the cases, so it cannot be mistaken
// for a bag's own id.
constexpr int32_t kNoBag = 1 << 30;

class LuckyBagFailureTest : public DropTableViewTest, public ::testing::WithParamInterface<BagFailureCase> {};

TEST_P(LuckyBagFailureTest, shows_message_and_keeps_selection_and_rows) {
  // With table 0 present, the case with drop id 0 must fail because of the id itself, not because
  // a lookup finds nothing.
  AddDropTable(0, 1, {{"零", 1}});
  AddDropTable(4, 2, {{"四", 4}});
  if (GetParam().dropId != kNoBag) AddLuckyBag("福袋", GetParam().dropId);
  // Index 1 is table 4. Selecting it and showing its rows first gives the test a state that a
  // failed double-click must leave unchanged.
  dlg.m_dropIdList.SetCurSel(1);
  dlg.ShowDropTable(4);
  dlg.m_luckyBagList.AddString(Gbk("福袋"));

  DoubleClick(dlg.m_luckyBagList, 0, &CTavrelDlg::OnDblclkLuckyBagList);

  EXPECT_EQ(RecordedMessages(), GbkEntries({"未能找到 福袋 的掉落（drop）信息！"})) << GetParam().what;
  EXPECT_EQ(dlg.m_dropIdList.GetCurSel(), 1);
  EXPECT_EQ(dlg.m_dropInfo.Rows(), GbkRows({{"四", "4"}}));
}

// Each case reaches the same message differently: the name is no bag, the id is 0, the id is
// negative, or table 6 does not exist.
INSTANTIATE_TEST_SUITE_P(Cases, LuckyBagFailureTest,
                         ::testing::Values(BagFailureCase{"not a lucky bag", kNoBag},
                                           BagFailureCase{"no drop id, even with a table 0", 0},
                                           BagFailureCase{"negative drop id", -4}, BagFailureCase{"table missing", 6}));

TEST_F(DropTableViewTest, no_selection_does_nothing) {
  AddDropTable(1, 1, {{"甲", 1}});
  AddLuckyBag("福袋", 1);
  dlg.m_luckyBagList.AddString(Gbk("福袋"));
  // Called directly rather than through DoubleClick, which would select an entry first. Table and
  // bag both exist, so the missing selection is the only reason for nothing to be shown.
  dlg.OnDblclkDropTableList();
  dlg.OnDblclkLuckyBagList();
  EXPECT_EQ(dlg.m_dropInfo.GetItemCount(), 0);
  EXPECT_TRUE(RecordedMessages().empty());
}

}  // namespace
}  // namespace tavrel::test
