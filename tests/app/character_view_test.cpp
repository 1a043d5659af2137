/*
 * Checks what a double click on a character puts into the basic info list, the drop info list, the
 * selection of the drop id list and the status text. Tests fill the store and the global maps
 * first and then open an entry, because the rows are built from that data at the click. Place rows
 * join several maps: name to role number, role number to maps, name to army maps, and map number
 * to city name. The later tests start from the drop character list, whose hand-added entries are
 * found by name.
 */
#include <gtest/gtest.h>

#include "app/dlg_fixture.h"
#include "platform/message_box.h"
#include "platform/text_codec.h"
#include "store/current_store.h"
#include "support/fixture.h"

using namespace tavrel;

namespace tavrel::test {
namespace {

class CharacterViewTest : public ViewTest {
 protected:
  // The position is the place in the character list, which matches the order of the AddCharacter
  // calls.
  void Open(int position) { DoubleClick(dlg.m_characterList, position, &CTavrelDlg::OnDblclkCharacterList); }
};

TEST_F(CharacterViewTest, character_shows_visible_fields_places_drop_table_and_status) {
  // The arguments are the drop id, the line shown as dropitem_line, and the item rows. Table 12 is
  // added second, so its index in the id list is 1.
  AddDropTable(3, 7, {{"短剑", 50}});
  AddDropTable(12, 9, {{"青龙刀", 10}, {"金创药", -5}});
  AddCharacter("小兵", 1, {{"code", "小兵"}, {"code_gb2312", "小兵"}, {"drop", "3"}});
  const int guan = AddCharacter("关羽", 20,
                                {{"code", "關羽"},
                                 {"code_gb2312", "关羽"},
                                 {"name", "role_guanyu"},
                                 {"level", "50"},
                                 {"gold", "100"},
                                 {"magic_attack_type", "skillAttr_FIRE,20"},
                                 {"zoom", "2"},
                                 {"drop", "12"},
                                 {"mystery", "x"}});
  // Role number 7 leads to maps 30 and 10, and the name itself to army maps 10 and 99. Monster
  // places come first, in ascending order, then the army places. The groups are not merged, so map
  // 10 is listed twice.
  g_roleIds[Gbk("关羽")] = 7;
  g_monsterMaps[7] = {30, 10};
  g_armyMaps[Gbk("关羽")] = {10, 99};
  g_cityNames[10] = Gbk("city_洛阳");
  g_cityNames[30] = Gbk("city_许昌");

  Open(guan);

  // The fields code, name, gold and zoom give no row, while the unknown key mystery is shown under
  // its own name. City names lose their city_ prefix, and map 99, which has no city name, gets the
  // error text.
  EXPECT_EQ(dlg.m_basicInfo.Rows(), GbkRows({{"名称", "关羽"},
                                             {"等级", "50"},
                                             {"攻击属性", "火伤 + 20%"},
                                             {"掉落ID", "12"},
                                             {"mystery", "x"},
                                             {" ", " "},
                                             {"出现地点:", " "},
                                             {"10", "洛阳"},
                                             {"30", "许昌"},
                                             {"10", "洛阳"},
                                             {"99", "未知 配置有误"}}));
  EXPECT_EQ(dlg.m_dropInfo.Rows(), GbkRows({{"青龙刀", "10"}, {"金创药", "-5"}}));
  EXPECT_EQ(dlg.m_dropIdList.GetCurSel(), 1);
  EXPECT_EQ(Status(), Gbk("player = 关羽, player_line = 20, drop = 12, dropitem_line = 9"));
  EXPECT_TRUE(RecordedMessages().empty());
}

TEST_F(CharacterViewTest, status_group_starts_with_what_to_do) {
  EXPECT_EQ(Status(), Gbk("尚未选择角色：双击角色列表中的角色，查看它的属性、出现地点和掉落"));
}

TEST_F(CharacterViewTest, name_not_in_store_shows_message_and_changes_nothing) {
  AddDropTable(1, 1, {{"短剑", 1}});
  AddCharacter("张飞", 4, {{"code_gb2312", "张飞"}, {"drop", "1"}});
  Open(0);
  const auto basic = dlg.m_basicInfo.Rows();
  const auto drops = dlg.m_dropInfo.Rows();
  const std::string status = Status();
  // The list holds a name that no character has (e.g. a 100% sign in it, kept literally).
  dlg.m_characterList.AddString(Gbk("赵云%s%d"));

  Open(1);

  // The percent signs must come back unchanged, so the name may not be treated as a format string
  // when the message is built.
  EXPECT_EQ(RecordedMessages(), GbkEntries({"未能找到 赵云%s%d 的信息！"}));
  EXPECT_EQ(dlg.m_basicInfo.Rows(), basic);
  EXPECT_EQ(dlg.m_dropInfo.Rows(), drops);
  EXPECT_EQ(Status(), status);
}

TEST_F(CharacterViewTest, no_selection_does_nothing) {
  AddCharacter("张飞", 4);
  dlg.OnDblclkCharacterList();
  dlg.OnDblclkDropCharacterList();
  EXPECT_EQ(dlg.m_basicInfo.GetItemCount(), 0);
  EXPECT_TRUE(RecordedMessages().empty());
}

// Each entry of the list is the record at its place: the second of a name shows itself.
TEST_F(CharacterViewTest, equal_names_each_entry_shows_its_own_record) {
  AddCharacter("黄巾兵", 1, {{"level", "1"}});
  AddCharacter("黄巾兵", 9, {{"level", "2"}});
  Open(1);
  EXPECT_EQ(dlg.m_basicInfo.Rows()[0], GbkRows({{"等级", "2"}})[0]);
  EXPECT_EQ(Status(), Gbk("player = 黄巾兵, player_line = 9"));
  Open(0);
  EXPECT_EQ(dlg.m_basicInfo.Rows()[0], GbkRows({{"等级", "1"}})[0]);
  EXPECT_EQ(Status(), Gbk("player = 黄巾兵, player_line = 1"));
}

// The order of the fields decides, not the order of the tables or the size of the id: 6 is written
// first, so table 6 at index 1 is shown.
TEST_F(CharacterViewTest, two_drop_pairs_first_decides) {
  AddDropTable(5, 2, {{"甲", 1}});
  AddDropTable(6, 3, {{"乙", 2}});
  AddCharacter("吕布", 11, {{"drop", "6"}, {"drop", "5"}});
  Open(0);
  EXPECT_EQ(dlg.m_dropInfo.Rows(), GbkRows({{"乙", "2"}}));
  EXPECT_EQ(dlg.m_dropIdList.GetCurSel(), 1);
  EXPECT_EQ(Status(), Gbk("player = 吕布, player_line = 11, drop = 6, dropitem_line = 3"));
}

struct MissingDropCase {
  // Only labels a failure.
  const char* what;
  std::string_view dropValue;  // empty: no drop pair
};

class CharacterWithoutTableTest : public CharacterViewTest, public ::testing::WithParamInterface<MissingDropCase> {};

// The first character fills the drop view and selects id 5 at index 0. Opening the second must
// empty the view, or the old rows would seem to belong to the new character. The id selection
// stays, and the status leaves out both drop parts.
TEST_P(CharacterWithoutTableTest, empties_drop_view_keeps_id_selection_and_shows_short_status) {
  AddDropTable(5, 2, {{"甲", 1}});
  AddCharacter("曹操", 1, {{"drop", "5"}});
  if (GetParam().dropValue.empty()) {
    AddCharacter("刘备", 33, {{"level", "9"}});
  } else {
    AddCharacter("刘备", 33, {{"drop", GetParam().dropValue}});
  }
  Open(0);
  ASSERT_EQ(dlg.m_dropInfo.GetItemCount(), 1);

  Open(1);

  EXPECT_EQ(dlg.m_dropInfo.GetItemCount(), 0) << GetParam().what;
  EXPECT_EQ(dlg.m_dropIdList.GetCurSel(), 0);
  EXPECT_EQ(Status(), Gbk("player = 刘备, player_line = 33"));
}

// A value that is no number reads as 0, so the last two cases fail only because the store has no
// table 0.
INSTANTIATE_TEST_SUITE_P(Cases, CharacterWithoutTableTest,
                         ::testing::Values(MissingDropCase{"no drop pair", ""}, MissingDropCase{"unknown id", "77"},
                                           MissingDropCase{"not a number", "none"}, MissingDropCase{"zero", "0"}));

// Leading blanks are skipped and reading stops at the first character that is no digit, so "
// 8abc" gives 8. Negative ids are valid keys: -4 finds its table.
TEST_F(CharacterViewTest, drop_value_with_blanks_and_text_reads_leading_number) {
  AddDropTable(-4, 1, {{"负", 3}});
  AddDropTable(8, 2, {{"八", 3}});
  AddCharacter("孙权", 5, {{"drop", "  8abc"}});
  AddCharacter("孙策", 6, {{"drop", "-4"}});
  Open(0);
  EXPECT_EQ(dlg.m_dropIdList.GetCurSel(), 1);
  EXPECT_EQ(dlg.m_dropInfo.Rows(), GbkRows({{"八", "3"}}));
  Open(1);
  EXPECT_EQ(dlg.m_dropIdList.GetCurSel(), 0);
  EXPECT_EQ(Status(), Gbk("player = 孙策, player_line = 6, drop = -4, dropitem_line = 1"));
}

// The text x reads as 0, and 0 is an ordinary id once a table has it. Code that took 0 to mean "no
// table" would break this.
TEST_F(CharacterViewTest, zero_drop_with_table_zero_shows_table_zero) {
  AddDropTable(0, 4, {{"零", 1}});
  AddCharacter("貂蝉", 2, {{"drop", "x"}});
  Open(0);
  EXPECT_EQ(dlg.m_dropInfo.Rows(), GbkRows({{"零", "1"}}));
  EXPECT_EQ(Status(), Gbk("player = 貂蝉, player_line = 2, drop = 0, dropitem_line = 4"));
}

// All four fields are hidden, yet the blank row and the places heading are still added, so these
// two rows are the least an opened character shows.
TEST_F(CharacterViewTest, only_hidden_fields_shows_blank_and_places_rows) {
  AddCharacter("马超", 3, {{"code", "馬超"}, {"name", "role_x"}, {"gold", "5"}, {"boss_call_all", "1"}});
  Open(0);
  EXPECT_EQ(dlg.m_basicInfo.Rows(), GbkRows({{" ", " "}, {"出现地点:", " "}}));
}

// Role number 0 counts as no number. Maps are filed under 0 on purpose, so the test fails if the
// look-up goes ahead anyway.
TEST_F(CharacterViewTest, role_number_zero_gives_no_monster_places) {
  AddCharacter("黄忠", 3);
  g_roleIds[Gbk("黄忠")] = 0;
  g_monsterMaps[0] = {5};
  Open(0);
  EXPECT_EQ(dlg.m_basicInfo.Rows(), GbkRows({{" ", " "}, {"出现地点:", " "}}));
}

// A role number without monster maps is no error and does not stop the army look-up. The city text
// city_2 is shown as 2, hence the same text in both columns.
TEST_F(CharacterViewTest, role_number_without_monster_maps_gives_only_army_places) {
  AddCharacter("魏延", 3);
  g_roleIds[Gbk("魏延")] = 4;
  g_armyMaps[Gbk("魏延")] = {2};
  g_cityNames[2] = "city_2";
  Open(0);
  EXPECT_EQ(dlg.m_basicInfo.Rows(), GbkRows({{" ", " "}, {"出现地点:", " "}, {"2", "2"}}));
}

// The role header names characters by the symbol of their `name` field; when it does not know
// the name itself, the symbol finds the number.
TEST_F(CharacterViewTest, name_not_in_role_header_finds_number_through_name_field) {
  // No name field is passed here, because the next line adds it in Big5. The symbol must be
  // converted to simplified GBK before it can match: role_張遼 becomes role_张辽, which gives number
  // 12, then map 40.
  AddCharacter("张辽", 3);
  g_players.back().fields.emplace_back("name", Utf8ToBig5("role_張遼"));  // stored as read
  g_roleIds[Gbk("role_张辽")] = 12;
  g_monsterMaps[12] = {40};
  g_cityNames[40] = "city_40";
  Open(0);
  EXPECT_EQ(dlg.m_basicInfo.Rows(), GbkRows({{" ", " "}, {"出现地点:", " "}, {"40", "40"}}));
}

// Both the name and the symbol have a number here. Only number 1, found by the name, is used: the
// three rows are the blank one, the heading and map 11, so map 22 is not added as well.
TEST_F(CharacterViewTest, name_in_role_header_wins_over_name_field) {
  AddCharacter("张辽", 3, {{"name", "role_other"}});
  g_roleIds[Gbk("张辽")] = 1;
  g_roleIds["role_other"] = 2;
  g_monsterMaps[1] = {11};
  g_monsterMaps[2] = {22};
  Open(0);
  EXPECT_EQ(dlg.m_basicInfo.Rows().back(), GbkRows({{"11", "未知 配置有误"}})[0]);
  EXPECT_EQ(dlg.m_basicInfo.GetItemCount(), 3);
}

// The first character has one visible field more than the second, so rows left over from it would
// show up in the comparison.
TEST_F(CharacterViewTest, second_character_replaces_the_rows_of_the_first) {
  AddCharacter("甲", 1, {{"level", "1"}, {"exp", "2"}});
  AddCharacter("乙", 2, {{"hp", "3"}});
  Open(0);
  Open(1);
  EXPECT_EQ(dlg.m_basicInfo.Rows(), GbkRows({{"血量HP", "3"}, {" ", " "}, {"出现地点:", " "}}));
}

// Opening the character also selects id 9 in the id list. The rows are deleted in between, so they
// can only come back through the id list's own handler, which relies on that selection.
TEST_F(CharacterViewTest, after_drop_lookup_id_list_double_click_shows_same_table) {
  AddDropTable(2, 1, {{"甲", 1}});
  AddDropTable(9, 2, {{"乙", 2}, {"丙", 3}});
  AddCharacter("周瑜", 1, {{"drop", "9"}});
  Open(0);
  dlg.m_dropInfo.DeleteAllItems();
  dlg.OnDblclkDropTableList();
  EXPECT_EQ(dlg.m_dropInfo.Rows(), GbkRows({{"乙", "2"}, {"丙", "3"}}));
}

// The handler under test finds the character by the entry's text, selects it in the character list
// and shows it as a double click there would.
class DropCharacterListTest : public CharacterViewTest {};

TEST_F(DropCharacterListTest, name_selects_character_and_shows_it) {
  AddCharacter("甲", 1);
  AddCharacter("诸葛亮", 8, {{"level", "70"}});
  dlg.m_dropCharacterList.AddString(Gbk("诸葛亮"));
  DoubleClick(dlg.m_dropCharacterList, 0, &CTavrelDlg::OnDblclkDropCharacterList);
  EXPECT_EQ(dlg.m_characterList.GetCurSel(), 1);
  EXPECT_EQ(dlg.m_basicInfo.Rows()[0], GbkRows({{"等级", "70"}})[0]);
  EXPECT_EQ(Status(), Gbk("player = 诸葛亮, player_line = 8"));
}

// The selection starts on the second record, so ending at index 0 proves that the look-up takes
// the first match and does not keep the current one.
TEST_F(DropCharacterListTest, equal_names_selects_the_first) {
  AddCharacter("黄巾兵", 1);
  AddCharacter("黄巾兵", 2);
  dlg.m_characterList.SetCurSel(1);
  dlg.m_dropCharacterList.AddString(Gbk("黄巾兵"));
  DoubleClick(dlg.m_dropCharacterList, 0, &CTavrelDlg::OnDblclkDropCharacterList);
  EXPECT_EQ(dlg.m_characterList.GetCurSel(), 0);
  EXPECT_EQ(Status(), Gbk("player = 黄巾兵, player_line = 1"));
}

// A failed look-up must leave the old selection alone and show nothing, so the lists never
// disagree with the status.
TEST_F(DropCharacterListTest, unknown_name_shows_message_and_keeps_selection) {
  AddCharacter("甲", 1);
  dlg.m_characterList.SetCurSel(0);
  dlg.m_dropCharacterList.AddString(Gbk("司马懿"));
  DoubleClick(dlg.m_dropCharacterList, 0, &CTavrelDlg::OnDblclkDropCharacterList);
  EXPECT_EQ(RecordedMessages(), GbkEntries({"未能找到 司马懿 的数据！！"}));
  EXPECT_EQ(dlg.m_characterList.GetCurSel(), 0);
  EXPECT_EQ(dlg.m_basicInfo.GetItemCount(), 0);
}

// The empty name is looked up like any other and must not be taken for a missing selection. Drop 1
// has no table, so the status ends after player_line.
TEST_F(DropCharacterListTest, empty_name_found_when_a_character_has_none) {
  // A drop line before the code line files the empty name.
  AddCharacter("", 5, {{"drop", "1"}});
  dlg.m_dropCharacterList.AddString("");
  DoubleClick(dlg.m_dropCharacterList, 0, &CTavrelDlg::OnDblclkDropCharacterList);
  EXPECT_TRUE(RecordedMessages().empty());
  EXPECT_EQ(Status(), "player = , player_line = 5");
}

}  // namespace
}  // namespace tavrel::test
