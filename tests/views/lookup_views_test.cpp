// The view functions over a store filled by hand, without any dialog: what each returns for the
// window (and tavrel-cli) to show.
#include <gtest/gtest.h>

#include "store/current_store.h"
#include "support/fixture.h"
#include "views/character_detail.h"
#include "views/drop_table_detail.h"
#include "views/item_detail.h"
#include "views/name_lists.h"

using namespace tavrel;

namespace tavrel::test {
namespace {

// Copies the names out as UTF-8 so that a failed comparison prints readable text. Each pointer is
// dereferenced, so the store holding the names must still be filled.
std::vector<std::string> Texts(const NameList& names) {
  std::vector<std::string> texts;
  for (const std::string* name : names) texts.push_back(Utf8(*name));
  return texts;
}

// The g_ containers are the storage behind CurrentStore(), shared by the whole test program.
// Clearing it before a test drops what earlier tests left, and clearing it afterwards keeps these
// records from later ones.
class LookupViewsTest : public ::testing::Test {
 protected:
  void SetUp() override { CurrentStore().Clear(); }
  void TearDown() override { CurrentStore().Clear(); }

  // An empty drop adds no "drop" field at all, rather than a field with an empty value. Use the
  // returned reference before adding another character, since growing the container may move the
  // records.
  PlayerStruct& AddCharacter(std::string_view nameUtf8, std::string_view drop) {
    PlayerStruct& character = g_players.emplace_back();
    character.name = Gbk(nameUtf8);
    character.line = static_cast<int32_t>(g_players.size()) * 10;
    if (!drop.empty()) character.fields.emplace_back("drop", std::string(drop));
    return character;
  }
};

TEST_F(LookupViewsTest, lists_characters_in_file_order_and_ids_ascending) {
  AddCharacter("乙", "");
  AddCharacter("甲", "");
  // Table 12 goes in first, so the ascending order expected below cannot be the order of
  // insertion.
  g_dropTables[12] = DropTable{12, 1, {}};
  g_dropTables[-3] = DropTable{-3, 2, {}};
  EXPECT_EQ(Texts(CharacterNames(CurrentStore())), (std::vector<std::string>{"乙", "甲"}));
  EXPECT_EQ(DropTableIdTexts(CurrentStore()), (std::vector<std::string>{"-3", "12"}));
}

TEST_F(LookupViewsTest, character_detail_names_its_table_in_the_status_only_when_the_table_was_read) {
  g_dropTables[7] = DropTable{7, 42, {{Gbk("短剑"), 10}}};
  // The drop text " 7x" is read as 7: the leading blank and the trailing letter do not count.
  const CharacterDetail withTable = DescribeCharacter(CurrentStore(), AddCharacter("甲", " 7x"));
  ASSERT_EQ(withTable.dropTable, &g_dropTables[7]);
  EXPECT_EQ(Utf8(withTable.status), "player = 甲, player_line = 10, drop = 7, dropitem_line = 42");

  // No table 8 is in the store, so the status leaves out the drop id as well as the table's line.
  const CharacterDetail without = DescribeCharacter(CurrentStore(), AddCharacter("乙", "8"));
  EXPECT_EQ(without.dropTable, nullptr);
  EXPECT_EQ(Utf8(without.status), "player = 乙, player_line = 20");
  // The visible fields, then a blank row and the places heading.
  ASSERT_GE(without.rows.size(), 2u);
  EXPECT_EQ(Utf8(without.rows.back().first), "出现地点:");
}

TEST_F(LookupViewsTest, lucky_bag_drop_table_needs_a_bag_a_positive_id_and_a_table_that_was_read) {
  g_dropTables[5] = DropTable{5, 1, {{Gbk("回复丹"), 1}, {Gbk("短剑"), -2}}};
  for (const auto& [name, dropId] : {std::pair{"有", 5}, std::pair{"无表", 6}, std::pair{"零", 0}}) {
    ItemStruct& bag = g_luckyBags.emplace_back();
    bag.name = Gbk(name);
    bag.dropId = dropId;
  }
  ASSERT_EQ(LuckyBagDropTable(CurrentStore(), Gbk("有")), &g_dropTables[5]);
  // A count is shown as a plain number with its sign, so -2 stays "-2".
  EXPECT_EQ(DropTableRows(g_dropTables[5]), (DetailRows{{Gbk("回复丹"), "1"}, {Gbk("短剑"), "-2"}}));
  EXPECT_EQ(LuckyBagDropTable(CurrentStore(), Gbk("无表")), nullptr);
  EXPECT_EQ(LuckyBagDropTable(CurrentStore(), Gbk("零")), nullptr);
  EXPECT_EQ(LuckyBagDropTable(CurrentStore(), Gbk("没有")), nullptr);
}

TEST_F(LookupViewsTest, item_sources_found_by_the_name_with_capitals_lowered) {
  // The key is the lowered name, which is how "VIP卡" reaches these table ids.
  g_itemDropIds[Gbk("vip卡")] = {9, 3};
  g_dropOwners[3] = {Gbk("乙"), Gbk("甲")};  // a set: in GBK byte order
  g_dropOwners[9] = {Gbk("丙")};
  g_luckyBagsByDrop[9] = {Gbk("福袋")};
  const ItemSources sources = FindItemSources(CurrentStore(), Gbk("VIP卡"));
  // Owners are grouped by ascending table id: 甲 and 乙 of table 3, then 丙 of table 9. One sort over
  // all the names would put 丙 first, as its GBK bytes are the lowest.
  EXPECT_EQ(Texts(sources.characters), (std::vector<std::string>{"甲", "乙", "丙"}));
  EXPECT_EQ(Texts(sources.luckyBags), (std::vector<std::string>{"福袋"}));
  // 卡 is only a part of the stored name, and the name must match whole.
  EXPECT_TRUE(FindItemSources(CurrentStore(), Gbk("卡")).characters.empty());
}

}  // namespace
}  // namespace tavrel::test
