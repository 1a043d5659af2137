/*
 * Runs the two item passes over small files written into a test folder and checks the global store
 * they fill: lucky bags and their names by drop id from the first pass, items and their positions
 * by name from the second. Most tests go through ReadBothPasses, which keeps the passes in order
 * and checks that they agree on whether item.txt could be read. The item pass adds to what the
 * store already holds, so the tests that loop over cases clear it before each one.
 */
#include <map>
#include <optional>
#include <string>

#include "loading/readers.h"
#include "reader_test.h"
#include "support/file_readers.h"

using namespace tavrel;

namespace {

using ItemReaderTest = ReaderTest;
using NamesByDrop = std::map<int32_t, std::set<std::string>>;

bool ReadBothPasses(const std::filesystem::path& folder) {
  const std::optional<size_t> bags = ReadLuckyBags(folder);
  const bool items = ReadItems(folder);
  // Both passes depend on the same item.txt, so one succeeding without the other is a failure in
  // every test that calls this. EXPECT is used because ASSERT needs a function that returns
  // nothing.
  EXPECT_EQ(bags.has_value(), items);
  return items;
}

TEST_F(ItemReaderTest, lucky_bag_is_kept_by_both_passes) {
  folder_.Write("item.txt",
                "// items\n"
                "[item]\n"
                "code = 黃金福袋\n"
                "type = itemTypeItem | itemTypeLetto\n"
                "use_magic_id = 57\n"
                "help = 打開後獲得寶物\n"
                "[item]\n"
                "code = 長劍\n"
                "type = itemTypeItem\n"
                "use_magic_id = 9\n");
  ASSERT_TRUE(ReadBothPasses(folder_.Root()));

  ASSERT_EQ(g_luckyBags.size(), 1u);
  const ItemStruct& bag = g_luckyBags[0];
  EXPECT_EQ(bag.name, Gbk("黄金福袋"));
  EXPECT_EQ(bag.line, 2);
  EXPECT_EQ(bag.dropId, 57);
  // The bag pass leaves the values as the file's Big5 bytes. Only the name and the added
  // code_gb2312 are GBK.
  EXPECT_EQ(bag.fields, (Fields{{"code", Big5("黃金福袋")},
                                {"code_gb2312", Gbk("黄金福袋")},
                                {"type", "itemTypeItem | itemTypeLetto"},
                                {"use_magic_id", "57"},
                                {"help", Big5("打開後獲得寶物")}}));
  // The names in the index are the GBK ones, as in the bag's name, not the Big5 code.
  EXPECT_EQ(g_luckyBagsByDrop, (NamesByDrop{{57, {Gbk("黄金福袋")}}}));

  ASSERT_EQ(g_items.size(), 2u);
  // The item pass stores the same fields in the same order, but with the text converted to
  // simplified GBK.
  EXPECT_EQ(g_items[0].fields, (Fields{{"code", Gbk("黄金福袋")},
                                       {"code_gb2312", Gbk("黄金福袋")},
                                       {"type", "itemTypeItem | itemTypeLetto"},
                                       {"use_magic_id", "57"},
                                       {"help", Gbk("打开后获得宝物")}}));
  EXPECT_EQ(g_items[0].dropId, 57);
  EXPECT_EQ(g_items[1].name, Gbk("长剑"));
  EXPECT_EQ(g_items[1].line, 7);
  // This item has use_magic_id = 9, but its type lacks itemTypeLetto, so the number stays a plain
  // field and gives no drop id.
  EXPECT_EQ(g_items[1].dropId, 0);
  EXPECT_EQ(g_itemsByName.size(), 2u);
  EXPECT_EQ(g_itemsByName.at(Gbk("长剑")), 1u);  // the position of g_items' own record
}

// A use_magic_id sets the drop id only after a type line with itemTypeLetto has been seen, and
// only when it is above zero. The last such value wins: 5 then 6 gives 6, but 5 then 0 stays 5. A
// later type line without the token does not undo the bag, and a number is read up to its first
// non-digit, so 12abc gives 12.
TEST_F(ItemReaderTest, drop_id_of_lucky_bags) {
  struct Case {
    const char* body;
    int32_t dropId;
  } cases[] = {
      {"type = itemTypeLetto\nuse_magic_id = 57", 57},
      {"use_magic_id = 57\ntype = itemTypeLetto", 0},
      {"type = itemTypeLetto\nuse_magic_id = 0", 0},
      {"type = itemTypeLetto\nuse_magic_id = -5", 0},
      {"type = itemTypeLetto\nuse_magic_id = 5\nuse_magic_id = 6", 6},
      {"type = itemTypeLetto\nuse_magic_id = 5\nuse_magic_id = 0", 5},
      {"type = itemTypeLetto\ntype = itemTypeItem\nuse_magic_id = 8", 8},
      {"type = itemTypeLetto\nuse_magic_id = 12abc", 12},
  };
  for (const Case& c : cases) {
    // Without this, g_items.at(0) would still be the item of the first case.
    CurrentStore().Clear();
    folder_.Write("item.txt", std::string("[item]\ncode = 袋\n") + c.body + "\n");
    ASSERT_TRUE(ReadBothPasses(folder_.Root()));
    ASSERT_EQ(g_luckyBags.size(), 1u) << c.body;
    EXPECT_EQ(g_luckyBags[0].dropId, c.dropId) << c.body;
    // A bag without a usable drop id is still indexed, under 0.
    EXPECT_EQ(g_luckyBagsByDrop, (NamesByDrop{{c.dropId, {Gbk("袋")}}})) << c.body;
    EXPECT_EQ(g_items.at(0).dropId, c.dropId) << c.body;
  }
}

// The token is looked for anywhere in the value, so text around it does no harm, but its capitals
// must match and the key must be type. Only the third block meets all of that.
TEST_F(ItemReaderTest, only_the_exact_type_token_makes_a_lucky_bag) {
  folder_.Write("item.txt",
                "[item]\ncode = a\ntype = itemtypeletto\n"
                "[item]\ncode = b\ntype = itemTypeLett\n"
                "[item]\ncode = c\ntype = xitemTypeLettoX\n"
                "[item]\ncode = d\nkind = itemTypeLetto\n");
  ASSERT_TRUE(ReadBothPasses(folder_.Root()));
  ASSERT_EQ(g_luckyBags.size(), 1u);
  EXPECT_EQ(g_luckyBags[0].name, "c");
  EXPECT_EQ(g_items.size(), 4u);
}

TEST_F(ItemReaderTest, items_without_code_or_with_equal_names) {
  folder_.Write("item.txt",
                "[item]\ntype = itemTypeLetto\nhp = 1\n"
                "[item]\nhp = 2\n"
                "[item]\ncode = 劍\nhp = 3\n");
  folder_.Write("item2.txt", "[item]\ncode = 劍\nhp = 4\n[item]\ncode = 盾\n");
  ASSERT_TRUE(ReadBothPasses(folder_.Root()));
  // Three items from item.txt and two from item2.txt. Equal or empty names do not merge items.
  ASSERT_EQ(g_items.size(), 5u);
  // The names are the empty one, 剑 and 盾. The two items without code share the empty name, and the
  // first of them keeps the index entry.
  EXPECT_EQ(g_itemsByName.size(), 3u);
  EXPECT_EQ(g_itemsByName.at(""), 0u);
  EXPECT_EQ(g_itemsByName.at(Gbk("剑")), 2u);  // the first item of the name, not the one of item2.txt
  // Without a code line no code_gb2312 is added either.
  EXPECT_EQ(g_items[g_itemsByName.at("")].fields, (Fields{{"type", "itemTypeLetto"}, {"hp", "1"}}));
  EXPECT_EQ(g_items[g_itemsByName.at(Gbk("剑"))].fields.back(), (FieldList::value_type{"hp", "3"}));
  // The second 剑 is still stored, though the name index does not lead to it.
  EXPECT_EQ(g_items[3].fields.back(), (FieldList::value_type{"hp", "4"}));
  EXPECT_EQ(g_items[3].line, 1);  // lines count within each file
  ASSERT_EQ(g_luckyBags.size(), 1u);
  EXPECT_EQ(g_luckyBags[0].name, "");
  // A bag needs no code to be kept: it is listed with an empty name, here under drop id 0.
  EXPECT_EQ(g_luckyBagsByDrop, (NamesByDrop{{0, {""}}}));
}

TEST_F(ItemReaderTest, second_code_line_renames_the_item) {
  folder_.Write("item.txt", "[item]\ncode = 甲\ncode = 乙\n");
  ASSERT_TRUE(ReadBothPasses(folder_.Root()));
  EXPECT_EQ(g_items.at(0).name, Gbk("乙"));
  // Both code lines stay in the fields, each with its added pair. Only the name is replaced.
  EXPECT_EQ(g_items[0].fields,
            (Fields{{"code", Gbk("甲")}, {"code_gb2312", Gbk("甲")}, {"code", Gbk("乙")}, {"code_gb2312", Gbk("乙")}}));
  EXPECT_TRUE(g_itemsByName.contains(Gbk("乙")));
  // The index has only the final name, so an item is entered once its whole block is read.
  EXPECT_FALSE(g_itemsByName.contains(Gbk("甲")));
}

TEST_F(ItemReaderTest, a_second_reading_keeps_the_first_position_of_each_name) {
  // Read again without emptying the store: the names indexed before keep their positions, new
  // ones point into the second reading's items.
  folder_.Write("item.txt", "[item]\ncode = 甲\n[item]\ncode = 乙\n");
  ASSERT_TRUE(ReadItems(folder_.Root()));
  folder_.Write("item.txt", "[item]\ncode = 乙\n[item]\ncode = 丙\n");
  ASSERT_TRUE(ReadItems(folder_.Root()));
  ASSERT_EQ(g_items.size(), 4u);
  // The second reading adds 乙 at position 2 and 丙 at 3. The entry for 乙 stays at 1, since a name
  // already indexed is not moved.
  EXPECT_EQ(g_itemsByName, (std::map<std::string, size_t>{{Gbk("甲"), 0}, {Gbk("乙"), 1}, {Gbk("丙"), 3}}));
}

TEST_F(ItemReaderTest, values_and_comments) {
  // The value ends at a second equals sign, and a semicolon or # starts a comment. Two slashes do
  // not, so they stay in the value.
  struct Case {
    const char* line;
    const char* value;
  } cases[] = {
      {"help = a = b", "a"},
      {"help = 1 ; note", "1"},
      {"help = 1 # note", "1"},
      {"help = 1 // note", "1 // note"},
  };
  for (const Case& c : cases) {
    CurrentStore().Clear();
    // There is no line end after the value, so each case also checks the last line of a file.
    folder_.Write("item.txt", std::string("[item]\n") + c.line);
    ASSERT_TRUE(ReadBothPasses(folder_.Root()));
    EXPECT_EQ(g_items.at(0).fields, (Fields{{"help", c.value}})) << c.line;
  }
}

// A trailing // comment still leaves a header, but a ; comment, other capitals or another section
// name do not. Such lines are passed over without closing the item, so the lines after them still
// belong to it.
TEST_F(ItemReaderTest, header_variants) {
  folder_.Write("item.txt",
                "code = 前\n"
                "[item] // first\n"
                "code = 甲\n"
                "[item] ; no header\n"
                "hp = 1\n"
                "[ITEM]\n"
                "hp = 2\n"
                "[character]\n"
                "hp = 3\n\n\n");
  ASSERT_TRUE(ReadBothPasses(folder_.Root()));
  ASSERT_EQ(g_items.size(), 1u);
  EXPECT_EQ(g_items[0].line, 2);
  // The code, its added pair and the three hp lines. The code before the first header belongs to
  // no item and is dropped.
  EXPECT_EQ(g_items[0].fields.size(), 5u);
}

TEST_F(ItemReaderTest, last_item_is_stored_once_without_final_line_end) {
  folder_.Write("item.txt", "[item]\ncode = 甲\n[item]\ncode = 乙");
  ASSERT_TRUE(ReadBothPasses(folder_.Root()));
  // No further header closes the last item, so reaching the end of the file has to store it, and
  // only once.
  ASSERT_EQ(g_items.size(), 2u);
  EXPECT_EQ(g_items[1].name, Gbk("乙"));
}

TEST_F(ItemReaderTest, second_file_is_read_only_after_the_first) {
  folder_.Write("item2.txt", "[item]\ncode = 乙\ntype = itemTypeLetto\n");
  // item2.txt holds a valid lucky bag here, but a missing item.txt ends both passes with no
  // result.
  EXPECT_FALSE(ReadLuckyBags(folder_.Root()).has_value());
  EXPECT_FALSE(ReadItems(folder_.Root()));
  EXPECT_TRUE(g_items.empty());
  EXPECT_TRUE(g_luckyBags.empty());

  folder_.Write("item.txt", "[item]\ncode = 甲\ntype = itemTypeLetto\n");
  ASSERT_TRUE(ReadBothPasses(folder_.Root()));
  ASSERT_EQ(g_items.size(), 2u);
  // The items of item.txt come first, whichever file was written first. Positions in the name
  // index depend on this order.
  EXPECT_EQ(g_items[0].name, Gbk("甲"));
  EXPECT_EQ(g_items[1].name, Gbk("乙"));
  EXPECT_EQ(g_luckyBags.size(), 2u);
}

TEST_F(ItemReaderTest, missing_second_file_keeps_the_first) {
  folder_.Write("item.txt", "[item]\ncode = 甲\n");
  // Unlike item.txt, item2.txt may be missing without the passes failing.
  ASSERT_TRUE(ReadBothPasses(folder_.Root()));
  EXPECT_EQ(g_items.size(), 1u);
}

// Pass 1 counts every item block of both files, lucky bag or not, and a second load counts
// afresh: nothing of the first load is carried over.
TEST_F(ItemReaderTest, lucky_bag_pass_counts_the_items_of_both_files) {
  folder_.Write("item.txt", "[item]\ncode = 甲\n[item]\ncode = 乙\ntype = itemTypeLetto\n");
  folder_.Write("item2.txt", "junk before any header\n[item]\ncode = 丙\n");
  // Two items in the first file and one in the second. The text before the first header is not
  // counted.
  EXPECT_EQ(ReadLuckyBags(folder_.Root()), std::optional<size_t>(3));
  EXPECT_EQ(ReadLuckyBags(folder_.Root()), std::optional<size_t>(3));
  folder_.Write("item2.txt", "");
  // An empty item2.txt adds nothing, leaving the two items of item.txt.
  EXPECT_EQ(ReadLuckyBags(folder_.Root()), std::optional<size_t>(2));
}

}  // namespace
