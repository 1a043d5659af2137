/*
 * Checks what double-clicking an item name shows: the item's fields in the detail panel, and the
 * characters and lucky bags that can yield it. The tests fill the store, put a name in a list and
 * call the handler, which looks up the item and, separately, the drop ids of that name with their
 * owners and bags. Either lookup may find nothing while the other succeeds, and whatever was shown
 * before must still be replaced.
 */
#include <gtest/gtest.h>

#include "app/dlg_fixture.h"
#include "platform/message_box.h"
#include "store/current_store.h"
#include "support/fixture.h"

using namespace tavrel;

namespace tavrel::test {
namespace {

class ItemViewTest : public ViewTest {
 protected:
  // The entry is added as bare text, not through the search or the filter, so the handler has only
  // the name to go by. Entries pile up when a test calls this twice, hence the index returned by
  // AddString and not 0.
  void Open(std::string_view nameUtf8) {
    const int index = dlg.m_itemList.AddString(Gbk(nameUtf8));
    DoubleClick(dlg.m_itemList, index, &CTavrelDlg::OnDblclkItemList);
  }
};

TEST_F(ItemViewTest, item_shows_visible_fields_with_labels_and_words) {
  AddItem("青龙刀", {{"code", "青龍刀"},
                     {"code_gb2312", "青龙刀"},
                     {"icon", "12"},
                     {"type", "itemTypeWeapon,itemTypeLance"},
                     {"limit_job", "jobWARLORD|jobLEADER"},
                     {"limit_sex", "sexMALE"},
                     {"eq_magic_attack_type", "skillAttr_FIRE,20"},
                     {"use_magic_id", "5"},
                     {"cost", "1000"}});
  Open("青龙刀");
  // Rows follow the record's field order; code and icon stay hidden. Each job is followed by a
  // blank, so the text for two jobs ends in one. "skillAttr_FIRE,20" is split at the comma into
  // the word and the percentage.
  EXPECT_EQ(dlg.m_basicInfo.Rows(), GbkRows({{"名称", "青龙刀"},
                                             {"类型", "长兵"},
                                             {"职业限制", "猛将 豪杰 "},
                                             {"性别限制", "男专用"},
                                             {"属性伤害+", "火伤 + 20%"},
                                             {"使用魔法ID", "5"},
                                             {"购买价格", "1000"}}));
}

// The tables are added as 12, 5, 7, so the expected order cannot come from insertion. Id 5 gives 甲
// and 乙, id 12 gives 甲 again: names are not merged across ids. Table 7 lacks the item, so neither
// 丙 nor 铜福袋 may appear.
TEST_F(ItemViewTest, drop_sources_by_id_ascending_then_name_ascending) {
  AddItem("宝剑", {{"code_gb2312", "宝剑"}});
  AddDropTable(12, 1, {{"宝剑", 1}});
  AddDropTable(5, 2, {{"宝剑", 1}});
  AddDropTable(7, 3, {{"别的", 1}});
  g_dropOwners[5] = {Gbk("乙"), Gbk("甲")};
  g_dropOwners[12] = {Gbk("甲")};
  g_dropOwners[7] = {Gbk("丙")};
  AddLuckyBag("银福袋", 12);
  AddLuckyBag("金福袋", 5);
  AddLuckyBag("铜福袋", 7);

  Open("宝剑");

  // Ids ascend (5, 12); within one id the names ascend byte-wise: 甲 (BCD7) before 乙 (D2D2).
  EXPECT_EQ(dlg.m_dropCharacterList.Entries(), GbkEntries({"甲", "乙", "甲"}));
  EXPECT_EQ(dlg.m_luckyBagList.Entries(), GbkEntries({"金福袋", "银福袋"}));
}

TEST_F(ItemViewTest, not_in_drop_tables_shows_item_with_empty_source_lists) {
  AddItem("布衣", {{"code_gb2312", "布衣"}});
  dlg.m_dropCharacterList.AddString(Gbk("旧"));
  dlg.m_luckyBagList.AddString(Gbk("旧"));
  Open("布衣");
  EXPECT_EQ(dlg.m_basicInfo.Rows(), GbkRows({{"名称", "布衣"}}));
  EXPECT_EQ(dlg.m_dropCharacterList.GetCount(), 0);
  EXPECT_EQ(dlg.m_luckyBagList.GetCount(), 0);
}

// Table 3 holds the item but has no entry in g_dropOwners and no bag, so the lookup must accept an
// id that is missing from either.
TEST_F(ItemViewTest, drop_id_without_owners_or_bags_contributes_nothing) {
  AddItem("宝剑");
  AddDropTable(3, 1, {{"宝剑", 1}});
  Open("宝剑");
  EXPECT_EQ(dlg.m_dropCharacterList.GetCount(), 0);
  EXPECT_EQ(dlg.m_luckyBagList.GetCount(), 0);
}

// Drop id 0 is looked up like other ids: the bag shows for 木棍, which is in table 0, and not for
// 宝剑, which is in table 4.
TEST_F(ItemViewTest, bag_without_usable_drop_id_listed_only_for_items_of_table_zero) {
  AddItem("宝剑");
  AddItem("木棍");
  AddDropTable(0, 1, {{"木棍", 1}});
  AddDropTable(4, 2, {{"宝剑", 1}});
  AddLuckyBag("坏福袋", 0);
  Open("宝剑");
  EXPECT_EQ(dlg.m_luckyBagList.GetCount(), 0);
  Open("木棍");
  EXPECT_EQ(dlg.m_luckyBagList.Entries(), GbkEntries({"坏福袋"}));
}

// Follows the whole path from item to bag to table. The id list ascends (2, 9), so the bag's id 9
// is selected at index 1, and its row shows the item with its number 30.
TEST_F(ItemViewTest, listed_bag_double_click_opens_the_table_holding_the_item) {
  AddItem("宝剑");
  AddDropTable(2, 1, {{"别的", 1}});
  AddDropTable(9, 2, {{"宝剑", 30}});
  AddLuckyBag("福袋", 9);
  Open("宝剑");
  DoubleClick(dlg.m_luckyBagList, 0, &CTavrelDlg::OnDblclkLuckyBagList);
  EXPECT_EQ(dlg.m_dropIdList.GetCurSel(), 1);
  EXPECT_EQ(dlg.m_dropInfo.Rows(), GbkRows({{"宝剑", "30"}}));
}

// The drop tables file names with ASCII capitals lowered; an item named with capitals still
// finds who drops it.
TEST_F(ItemViewTest, name_with_capitals_finds_its_drop_sources) {
  AddItem("VIP宝箱", {{"code_gb2312", "VIP宝箱"}});
  AddDropTable(6, 1, {{"VIP宝箱", 1}});
  g_dropOwners[6] = {Gbk("商人")};
  Open("VIP宝箱");
  EXPECT_EQ(dlg.m_basicInfo.Rows(), GbkRows({{"名称", "VIP宝箱"}}));
  EXPECT_EQ(dlg.m_dropCharacterList.Entries(), GbkEntries({"商人"}));
}

// 怉 is 90 41: lowering must not touch the second byte of a double-byte character.
TEST_F(ItemViewTest, character_with_letter_byte_looked_up_unchanged) {
  AddItem("怉甲");
  AddDropTable(6, 1, {{"怉甲", 1}});
  g_dropOwners[6] = {Gbk("商人")};
  Open("怉甲");
  EXPECT_EQ(dlg.m_dropCharacterList.Entries(), GbkEntries({"商人"}));
}

// A name alone cannot tell these two records apart, so the first one stored wins. Entries that
// come from a search behave differently, as the last test shows.
TEST_F(ItemViewTest, equal_names_shows_the_first_item) {
  AddItem("宝剑", {{"cost", "1"}});
  AddItem("宝剑", {{"cost", "2"}});
  Open("宝剑");
  EXPECT_EQ(dlg.m_basicInfo.Rows(), GbkRows({{"购买价格", "1"}}));
}

// A character is shown first so that the panel has content to lose. The three fields of 影 are all
// hidden ones, and the old rows must go even though no new row replaces them.
TEST_F(ItemViewTest, all_fields_hidden_empties_the_detail) {
  AddCharacter("甲", 1, {{"level", "1"}});
  DoubleClick(dlg.m_characterList, 0, &CTavrelDlg::OnDblclkCharacterList);
  AddItem("影", {{"code", "影"}, {"icon", "1"}, {"wid", "2"}});
  Open("影");
  EXPECT_EQ(dlg.m_basicInfo.GetItemCount(), 0);
}

TEST_F(ItemViewTest, name_not_an_item_empties_detail_and_refills_sources) {
  AddItem("宝剑", {{"cost", "1"}});
  Open("宝剑");
  // A name that only the drop tables know.
  AddDropTable(3, 1, {{"幻影", 1}});
  g_dropOwners[3] = {Gbk("鬼")};
  Open("幻影");
  EXPECT_EQ(dlg.m_basicInfo.GetItemCount(), 0);  // never the last item beside another's droppers
  EXPECT_EQ(Status(), Gbk("物品文件中没有 幻影 这个物品（掉落表里的未知物品）"));
  EXPECT_EQ(dlg.m_dropCharacterList.Entries(), GbkEntries({"鬼"}));
  EXPECT_TRUE(RecordedMessages().empty());
}

// No entry is selected, so the handler must return before it clears the source lists.
TEST_F(ItemViewTest, empty_list_double_click_changes_nothing) {
  dlg.m_dropCharacterList.AddString(Gbk("旧"));
  dlg.OnDblclkItemList();
  EXPECT_EQ(dlg.m_dropCharacterList.Entries(), GbkEntries({"旧"}));
}

// An empty name is a valid key and not a sign of nothing selected. There is no name row because
// the record has no code_gb2312.
TEST_F(ItemViewTest, unnamed_item_shows_first_item_without_name) {
  AddItem("", {{"type", "itemTypeItem"}});
  AddItem("", {{"type", "itemTypeHead"}});
  Open("");
  EXPECT_EQ(dlg.m_basicInfo.Rows(), GbkRows({{"类型", "物品"}}));
}

// A row of the drop table names an item as the drop table stores it (ASCII capitals lowered).
class DropRowTest : public ItemViewTest {
 protected:
  // The item is written HP回复丹 and the table row hp回复丹, so they meet only if letter case is
  // ignored. 回复单 is in the table but is no item.
  void SetUp() override {
    ItemViewTest::SetUp();
    AddItem("布衣", {{"code_gb2312", "布衣"}});
    AddItem("HP回复丹", {{"code_gb2312", "HP回复丹"}, {"cost", "5"}});
    AddDropTable(3, 1, {{"hp回复丹", 50}, {"回复单", 10}});
    g_dropOwners[3] = {Gbk("山贼")};
    Open("布衣");  // an item on show before the row is chosen
  }
  // The handler learns the row from the selection mark, so the mark must be set before the call.
  // Clearing the old rows first makes the inserted row the only one.
  void OpenRow(std::string_view nameUtf8) {
    dlg.m_dropInfo.DeleteAllItems();
    const int row = dlg.m_dropInfo.InsertItem(0, Gbk(nameUtf8));
    dlg.m_dropInfo.SetItemText(row, 1, "50");
    dlg.m_dropInfo.SetSelectionMark(row);
    dlg.OnDblclkDropInfo();
  }
};

TEST_F(DropRowTest, lowered_name_shows_the_item_written_with_capitals_and_its_droppers) {
  OpenRow("hp回复丹");
  EXPECT_EQ(dlg.m_basicInfo.Rows(), GbkRows({{"名称", "HP回复丹"}, {"购买价格", "5"}}));
  EXPECT_EQ(dlg.m_dropCharacterList.Entries(), GbkEntries({"山贼"}));
  EXPECT_TRUE(RecordedMessages().empty());
}

TEST_F(DropRowTest, name_no_item_has_empties_the_item_panel_and_says_so) {
  OpenRow("回复单");
  EXPECT_EQ(dlg.m_basicInfo.GetItemCount(), 0);
  EXPECT_EQ(Status(), Gbk("物品文件中没有 回复单 这个物品（掉落表里的未知物品）"));
  EXPECT_EQ(dlg.m_dropCharacterList.Entries(), GbkEntries({"山贼"}));
  EXPECT_TRUE(RecordedMessages().empty());
}

// Results of the search and the filter are records: two items of one name each show their own.
TEST_F(ItemViewTest, two_items_of_one_name_in_search_results_each_show_their_own) {
  // Both entries read 宝剑, so the handler must use the record behind the entry's position. Going by
  // name would show cost 1 for both.
  AddItem("宝剑", {{"code_gb2312", "宝剑"}, {"cost", "1"}});
  AddItem("宝剑", {{"code_gb2312", "宝剑"}, {"cost", "2"}});
  dlg.m_itemSearchEdit.SetWindowText(Gbk("宝"));
  dlg.OnSearchItem();
  ASSERT_EQ(dlg.m_itemList.Entries(), GbkEntries({"宝剑", "宝剑"}));
  for (const auto& [entry, cost] : {std::pair{0, "1"}, std::pair{1, "2"}}) {
    DoubleClick(dlg.m_itemList, entry, &CTavrelDlg::OnDblclkItemList);
    EXPECT_EQ(dlg.m_basicInfo.Rows(), GbkRows({{"名称", "宝剑"}, {"购买价格", cost}})) << entry;
  }
}

}  // namespace
}  // namespace tavrel::test
