// The lookups both front ends present (views/lookups.h), over a store value of their own: which
// record a selection means and what its detail shows.
#include "views/lookups.h"

#include <gtest/gtest.h>

#include <optional>
#include <string>
#include <vector>

#include "support/fixture.h"

using namespace tavrel;

namespace tavrel::test {
namespace {

// Two characters named 山贼 (the second drops from table 7), 狼 whose table 99 was never read;
// items 短剑, HP药水 and two of 布袋 (a lucky bag into table 8); tables 3, 7 and 8, where 7 names
// 短剑 and 无此物 (no item has it) and 8 names 短剑.
StoreData World() {
  StoreData store;
  // A null drop leaves the field out, which differs from a drop whose table was never read, such
  // as 99 for 狼. Lines come out as 10, 20 and 30, in the order of the calls below.
  const auto character = [&](const char* nameUtf8, const char* drop) {
    PlayerStruct& record = store.players.emplace_back();
    record.name = Gbk(nameUtf8);
    record.line = static_cast<int32_t>(store.players.size()) * 10;
    record.fields.emplace_back("code", Gbk(nameUtf8));
    if (drop != nullptr) record.fields.emplace_back("drop", drop);
  };
  character("山贼", nullptr);
  character("狼", "99");
  character("山贼", "7");
  const auto item = [&](const char* nameUtf8, const char* type) {
    // Must run before the record is added: size() is then the index the new record will get.
    // try_emplace leaves an existing key alone, so 布袋 stays at index 2 when its second record
    // arrives at index 3. That makes "the first of the name" hold.
    store.itemsByName.try_emplace(Gbk(nameUtf8), store.items.size());
    ItemStruct& record = store.items.emplace_back();
    record.name = Gbk(nameUtf8);
    record.line = static_cast<int32_t>(store.items.size());
    record.fields.emplace_back("code", Gbk(nameUtf8));
    record.fields.emplace_back("type", type);
  };
  item("短剑", "itemTypeSword");
  item("HP药水", "itemTypeItem");
  item("布袋", "itemTypeItem");
  item("布袋", "itemTypeLetto");
  ItemStruct& bag = store.luckyBags.emplace_back();
  bag.name = Gbk("布袋");
  bag.dropId = 8;
  // The bag is entered both as a record and under its table id, because finding the bag's table
  // and finding which bags give an item are separate questions. Both entries need the same name
  // and id.
  store.luckyBagsByDrop[8].insert(bag.name);
  store.dropTables[3] = DropTable{3, 1, {{Gbk("hp药水"), 4}}};
  store.dropTables[7] = DropTable{7, 2, {{Gbk("短剑"), 100}, {Gbk("无此物"), 5}}};
  store.dropTables[8] = DropTable{8, 3, {{Gbk("短剑"), 1}}};
  // These indexes are written by hand and must agree with the tables above: a row added to a table
  // needs its id here too. Table 3 has neither an owner nor a bag, so hp药水 ends up with no
  // sources. 短剑 is reached through 7 by a character and through 8 by a bag.
  store.itemDropIds[Gbk("hp药水")] = {3};
  store.itemDropIds[Gbk("短剑")] = {7, 8};
  store.itemDropIds[Gbk("无此物")] = {7};
  store.dropOwners[7] = {Gbk("山贼")};
  // An owner is recorded even though table 99 is absent, so having an owner does not mean that a
  // table was read.
  store.dropOwners[99] = {Gbk("狼")};
  return store;
}

// Follows each pointer into the store the lookup was given, so that store must outlive the call.
std::vector<std::string> Utf8Texts(const std::vector<const std::string*>& names) {
  std::vector<std::string> texts;
  for (const std::string* name : names) texts.push_back(Utf8(*name));
  return texts;
}

// The position is an index into the whole character list and counts only if the record there bears
// the name. With 山贼, position 2 is the second 山贼 and is taken, while position 1 is 狼, so the
// lookup goes back to index 0. Position 9 lies past the three records and must not be read.
TEST(LookUpCharacter, the_record_a_selection_means_and_what_its_detail_shows) {
  const StoreData store = World();
  struct Case {
    const char* what;
    const char* nameUtf8;
    std::optional<size_t> position;
    // In these cases the list decides only the wording of the message for a name that is not
    // found.
    CharacterList list;
    std::optional<size_t> found;  // the record's position; nothing: not found
    const char* statusUtf8;
    std::optional<int32_t> table;  // the drop table shown
    const char* messageUtf8;
  };
  const Case cases[] = {
      {"the entry's own record", "山贼", 2, CharacterList::Characters, 2,
       "player = 山贼, player_line = 30, drop = 7, dropitem_line = 2", 7, ""},
      {"the first of the name without a position", "山贼", std::nullopt, CharacterList::Characters, 0,
       "player = 山贼, player_line = 10", std::nullopt, ""},
      {"a position of another name: the first of the name", "山贼", 1, CharacterList::Droppers, 0,
       "player = 山贼, player_line = 10", std::nullopt, ""},
      {"a position past the end: the first of the name", "狼", 9, CharacterList::Characters, 1,
       "player = 狼, player_line = 20", std::nullopt, ""},
      {"not found in the character list", "虎", std::nullopt, CharacterList::Characters, std::nullopt, "", std::nullopt,
       "未能找到 虎 的信息！"},
      {"not found among the droppers", "虎", 0, CharacterList::Droppers, std::nullopt, "", std::nullopt,
       "未能找到 虎 的数据！！"},
  };
  for (const Case& c : cases) {
    const CharacterLookup lookup = LookUpCharacter(store, Gbk(c.nameUtf8), c.position, c.list);
    // A wrong result here ends the test, because the checks below differ for a found and a missing
    // record.
    ASSERT_EQ(lookup.character != nullptr, c.found.has_value()) << c.what;
    EXPECT_EQ(Utf8(lookup.message), c.messageUtf8) << c.what;
    EXPECT_EQ(Utf8(lookup.status), c.statusUtf8) << c.what;
    // A miss carries its text in the message, with status and rows empty; a hit is the reverse,
    // with an empty message.
    if (!c.found) {
      EXPECT_TRUE(lookup.rows.empty()) << c.what;
      continue;
    }
    EXPECT_EQ(lookup.character, &store.players[*c.found]) << c.what;
    EXPECT_EQ(lookup.position, *c.found) << c.what;
    ASSERT_FALSE(lookup.rows.empty()) << c.what;
    // The heading row at the end counts too: it has an entry in fields like the rows before it.
    EXPECT_EQ(lookup.rows.size(), lookup.fields.size()) << c.what;
    EXPECT_EQ(Utf8(lookup.rows.back().first), "出现地点:") << c.what;
    // 狼 names table 99, which was never read, so it is found with no table and its status does not
    // mention the drop.
    ASSERT_EQ(lookup.dropTable.table != nullptr, c.table.has_value()) << c.what;
    if (c.table) {
      EXPECT_EQ(lookup.dropTable.table, &store.dropTables.at(*c.table)) << c.what;
      // This position and the rows below belong to table 7, the one table these cases reach. A
      // case that reaches another table needs expected values of its own.
      EXPECT_EQ(lookup.dropTable.position, 1) << c.what;  // the id list: 3, 7, 8
      EXPECT_EQ(lookup.dropTable.rows, (DetailRows{{Gbk("短剑"), "100"}, {Gbk("无此物"), "5"}})) << c.what;
    } else {
      EXPECT_TRUE(lookup.dropTable.rows.empty()) << c.what;
    }
  }
}

// The item and its sources are looked up separately: 无此物 has no item record, yet its dropper is
// still listed. 布袋 has item records but no sources, since no table names it; being a bag does not
// make it a thing that is given.
TEST(LookUpItem, the_item_an_entry_means_and_who_gives_the_name) {
  const StoreData store = World();
  struct Case {
    const char* what;
    const char* nameUtf8;
    // Index of the record a list entry stands for. It tells the two 布袋 apart, which the name alone
    // cannot do.
    std::optional<size_t> kept;
    std::optional<size_t> found;  // the item's position; nothing: no item has the name
    std::vector<std::string> droppers;
    std::vector<std::string> bags;
    const char* statusUtf8;
  };
  const Case cases[] = {
      {"an item by its name", "短剑", std::nullopt, 0, {"山贼"}, {"布袋"}, ""},
      {"the record the entry keeps", "布袋", 3, 3, {}, {}, ""},
      {"a kept record of another name: the first of the name", "布袋", 0, 2, {}, {}, ""},
      {"a drop table's row, capitals lowered", "hp药水", std::nullopt, 1, {}, {}, ""},
      {"a name no item has, that a table names",
       "无此物",
       std::nullopt,
       std::nullopt,
       {"山贼"},
       {},
       "物品文件中没有 无此物 这个物品（掉落表里的未知物品）"},
      {"a name nothing has",
       "无名",
       std::nullopt,
       std::nullopt,
       {},
       {},
       "物品文件中没有 无名 这个物品（掉落表里的未知物品）"},
  };
  for (const Case& c : cases) {
    // For 布袋, a kept index of 3 is used as it is. A kept index of 0 is 短剑, so the name decides and
    // gives index 2, the first 布袋.
    const ItemLookup lookup = LookUpItem(store, Gbk(c.nameUtf8), c.kept);
    ASSERT_EQ(lookup.item != nullptr, c.found.has_value()) << c.what;
    if (c.found) {
      EXPECT_EQ(lookup.item, &store.items[*c.found]) << c.what;
      // The rows are what ShownRows makes of the fields, so the two cannot be changed
      // independently.
      EXPECT_EQ(ShownRows(lookup.fields), lookup.rows) << c.what;
      EXPECT_FALSE(lookup.rows.empty()) << c.what;
    } else {
      EXPECT_TRUE(lookup.rows.empty()) << c.what;
    }
    EXPECT_EQ(Utf8(lookup.status), c.statusUtf8) << c.what;
    EXPECT_EQ(Utf8Texts(lookup.sources.characters), c.droppers) << c.what;
    EXPECT_EQ(Utf8Texts(lookup.sources.luckyBags), c.bags) << c.what;
  }
}

TEST(LookUpDropTable, a_read_table_with_its_place_in_the_id_list_or_nothing) {
  const StoreData store = World();
  const DropTableLookup table = LookUpDropTable(store, 8);
  ASSERT_EQ(table.table, &store.dropTables.at(8));
  // Counted from zero in the ascending ids 3, 7, 8.
  EXPECT_EQ(table.position, 2);
  EXPECT_EQ(table.rows, (DetailRows{{Gbk("短剑"), "1"}}));
  // 狼 is an owner of 99, but only a table in the store counts. A miss has position -1, which
  // cannot be mistaken for the first entry, 0.
  const DropTableLookup missing = LookUpDropTable(store, 99);
  EXPECT_EQ(missing.table, nullptr);
  EXPECT_EQ(missing.position, -1);
  EXPECT_TRUE(missing.rows.empty());
}

TEST(LookUpLuckyBag, the_table_the_first_bag_of_the_name_opens_into) {
  // Not const as elsewhere, because a second bag is added to this copy.
  StoreData store = World();
  ItemStruct& second = store.luckyBags.emplace_back();
  second.name = Gbk("空袋");
  second.dropId = 55;  // a table never read
  struct Case {
    const char* nameUtf8;
    std::optional<int32_t> table;
  };
  // Three outcomes: a bag whose table was read, a bag whose table 55 was not, and 短剑, which is an
  // item but no lucky bag.
  for (const Case& c : {Case{"布袋", 8}, Case{"空袋", std::nullopt}, Case{"短剑", std::nullopt}}) {
    const LuckyBagLookup bag = LookUpLuckyBag(store, Gbk(c.nameUtf8));
    // The message is filled in even when the table is found, so a caller must decide by the table
    // pointer and not by whether the message is empty.
    EXPECT_EQ(Utf8(bag.message), std::string("未能找到 ") + c.nameUtf8 + " 的掉落（drop）信息！") << c.nameUtf8;
    ASSERT_EQ(bag.dropTable.table != nullptr, c.table.has_value()) << c.nameUtf8;
    if (c.table) {
      EXPECT_EQ(bag.dropTable.table, &store.dropTables.at(*c.table));
      EXPECT_EQ(bag.dropTable.position, 2);
      EXPECT_EQ(bag.dropTable.rows, (DetailRows{{Gbk("短剑"), "1"}}));
    }
  }
}

// The lookups read the store they are given: another value, or the current store, is not looked at.
TEST(Lookups, read_only_the_store_given) {
  const StoreData store = World();
  // The same names and ids that World() holds are asked of this empty store while the full one is
  // alive, so a lookup that reached beyond its argument could not go unnoticed here.
  const StoreData empty;
  EXPECT_EQ(LookUpCharacter(empty, Gbk("山贼"), 0, CharacterList::Characters).character, nullptr);
  EXPECT_EQ(LookUpItem(empty, Gbk("短剑")).item, nullptr);
  EXPECT_EQ(LookUpDropTable(empty, 7).table, nullptr);
  EXPECT_EQ(LookUpLuckyBag(empty, Gbk("布袋")).dropTable.table, nullptr);
  // Shows that the name can be found, so the null results above come from the empty store.
  EXPECT_NE(LookUpItem(store, Gbk("短剑")).item, nullptr);
}

}  // namespace
}  // namespace tavrel::test
