// The load reads the item files once, ahead, for both passes: what it puts must be exactly
// what the two passes give when each reads the files itself.
#include "loading/item_files.h"

#include <filesystem>
#include <map>
#include <optional>
#include <ostream>
#include <set>
#include <string>
#include <utility>
#include <vector>

#include "loading/data_file.h"
#include "loading/readers.h"
#include "reader_test.h"
#include "support/file_readers.h"

using namespace tavrel;

namespace {

using ItemFilesTest = ReaderTest;

// What the item passes leave behind.
struct ItemStore {
  // Empty when the bag pass could not read item.txt. That is a different result from a count of
  // zero, which is why it is kept as an optional.
  std::optional<size_t> bagPassCount;
  bool itemPassRead = false;
  std::vector<ItemStruct> luckyBags;
  std::map<int32_t, std::set<std::string>> luckyBagsByDrop;
  std::vector<ItemStruct> items;
  // Holds positions in `items`, so comparing two stores checks both the order of the items and
  // which of several equal names was indexed.
  std::map<std::string, size_t> itemsByName;
  std::vector<AmbiguousDataFile> notices;
  bool operator==(const ItemStore&) const = default;
};

// Copies the current store and then clears it, so the next way of reading starts from nothing.
// Without the clearing, ReadItems would add to the items of the previous run and the two results
// could not be compared.
ItemStore Taken(std::optional<size_t> count, bool itemsRead, DataFileNotices notices) {
  ItemStore store{count, itemsRead, g_luckyBags, g_luckyBagsByDrop, g_items, g_itemsByName, std::move(notices)};
  CurrentStore().Clear();
  return store;
}

// Each pass reading the files itself; what opening noted, from one more reading's records.
ItemStore TwoPasses(const std::filesystem::path& folder) {
  const std::optional<size_t> count = ReadLuckyBags(folder);
  const bool read = ReadItems(folder);
  // The two passes return no notices, so the records are read a third time just for those. The
  // argument is evaluated before Taken clears the store.
  return Taken(count, read, ReadItemFileRecords(folder).notices);
}

// Take hands over what was read ahead, and only PutItemFiles moves it into the current store.
ItemStore OneReadingAhead(const std::filesystem::path& folder) {
  ItemFilesAhead ahead(folder);
  ItemFilesRead read = ahead.Take();
  const std::optional<size_t> count = PutItemFiles(CurrentStore(), read, nullptr);
  // One count answers for both passes: having a value must mean the same as ReadItems returning
  // true, and the comparison with TwoPasses checks that.
  return Taken(count, count.has_value(), read.notices);
}

// Three items. The first is a lucky bag with drop id 57. The third starts with the name of the
// second but is renamed by its second code line, so the index has to leave 長劍 at position 1.
const char* const kItems =
    "[item]\n"
    "code = 黃金福袋\n"
    "type = itemTypeItem | itemTypeLetto\n"
    "use_magic_id = 57\n"
    "code_gb2312 = 馬\n"  // a pair of that name in the file is converted like any other value
    "[item]\n"
    "code = 長劍\n"
    "help = 鋒利\n"
    "[item]\n"
    "code = 長劍\n"
    "code = 短劍\n";
// Two items. The first use_magic_id stands before the type line and does not count, so the bag's
// drop id is 4, not 3. The last header has no lines under it and still makes an item, one with no
// name and no fields.
const char* const kMoreItems =
    "[item]\n"
    "code = 銀福袋\n"
    "use_magic_id = 3\n"
    "type = itemTypeLetto\n"
    "use_magic_id = 4\n"
    "[item]\n";

TEST_F(ItemFilesTest, one_reading_puts_what_two_passes_put) {
  struct Case {
    const char* what;
    const char* item;  // null: no such file
    const char* item2;
    const char* secondSpelling;  // another name of item.txt, differing in capitals
  };
  const Case cases[] = {
      {"both files", kItems, kMoreItems, nullptr},
      {"no item2.txt", kItems, nullptr, nullptr},
      {"no item.txt: item2.txt is not read", nullptr, kMoreItems, nullptr},
      {"empty files", "", "", nullptr},
      {"item.txt under two spellings", kMoreItems, kItems, "Item.txt"},
  };
  for (const Case& c : cases) {
    tavrel::test::DataFolder folder;
    // With two spellings, ITEM.TXT gets the case's own text and the other spelling gets kItems.
    // The texts differ, so a way of reading that picked the other file would leave a different
    // store.
    if (c.item != nullptr) folder.Write(c.secondSpelling != nullptr ? "ITEM.TXT" : "item.txt", c.item);
    if (c.secondSpelling != nullptr) folder.Write(c.secondSpelling, kItems);
    if (c.item2 != nullptr) folder.Write("item2.txt", c.item2);
    const ItemStore expected = TwoPasses(folder.Root());
    EXPECT_EQ(OneReadingAhead(folder.Root()), expected) << c.what;
    std::vector<AmbiguousDataFile> notices;
    // The notice gives the path the reader asked for, followed by the names found on disk.
    if (c.secondSpelling != nullptr) notices.push_back({"data/item.txt", {"ITEM.TXT", c.secondSpelling}});
    // Checking one side is enough, since the comparison above already covers the notices of both.
    EXPECT_EQ(expected.notices, notices) << c.what;
  }
}

TEST_F(ItemFilesTest, item2_txt_counts_only_with_item_txt) {
  // item2.txt is read alongside item.txt; without item.txt, neither its items nor its names count.
  folder_.Write("ITEM2.TXT", kMoreItems);
  folder_.Write("Item2.txt", kItems);
  const ItemStore without = OneReadingAhead(folder_.Root());
  EXPECT_EQ(without, TwoPasses(folder_.Root()));
  EXPECT_EQ(without.bagPassCount, std::nullopt);
  // Two spellings of item2.txt lie in the folder, yet nothing is noted, because the file does not
  // count here.
  EXPECT_TRUE(without.notices.empty());
  folder_.Write("ITEM.TXT", kItems);
  folder_.Write("item.TXT", kItems);
  const ItemStore with = OneReadingAhead(folder_.Root());
  EXPECT_EQ(with, TwoPasses(folder_.Root()));
  // Three items from ITEM.TXT and two from ITEM2.TXT. Had Item2.txt been picked instead, there
  // would be six.
  EXPECT_EQ(with.items.size(), 5u);
  // The notices follow the order of reading, item.txt first, although the item2.txt files were
  // written first.
  EXPECT_EQ(with.notices, (std::vector<AmbiguousDataFile>{{"data/item.txt", {"ITEM.TXT", "item.TXT"}},
                                                          {"data/item2.txt", {"ITEM2.TXT", "Item2.txt"}}}));
}

TEST_F(ItemFilesTest, converts_every_value_read_but_not_the_added_names) {
  folder_.Write("item.txt", kItems);
  ItemFilesAhead ahead(folder_.Root());
  ItemFilesRead read = ahead.Take();
  ASSERT_EQ(PutItemFiles(CurrentStore(), read, nullptr), std::optional<size_t>(3));
  ASSERT_EQ(g_luckyBags.size(), 1u);
  // The bag pass keeps the file's values in Big5 and adds a GBK code_gb2312 pair right after the
  // code. The pair of the same name that the file itself holds stays Big5, so the two can be told
  // apart only by their place.
  EXPECT_EQ(g_luckyBags[0].fields, (Fields{{"code", Big5("黃金福袋")},
                                           {"code_gb2312", Gbk("黄金福袋")},
                                           {"type", "itemTypeItem | itemTypeLetto"},
                                           {"use_magic_id", "57"},
                                           {"code_gb2312", Big5("馬")}}));
  ASSERT_EQ(g_items.size(), 3u);
  // In the item pass the values are converted to simplified GBK, including the file's own
  // code_gb2312. The added pair already is GBK and must not be converted a second time.
  EXPECT_EQ(g_items[0].fields, (Fields{{"code", Gbk("黄金福袋")},
                                       {"code_gb2312", Gbk("黄金福袋")},
                                       {"type", "itemTypeItem | itemTypeLetto"},
                                       {"use_magic_id", "57"},
                                       {"code_gb2312", Gbk("马")}}));
  // Each code line gets its own added pair, so the renamed item has four fields.
  EXPECT_EQ(
      g_items[2].fields,
      (Fields{
          {"code", Gbk("长剑")}, {"code_gb2312", Gbk("长剑")}, {"code", Gbk("短剑")}, {"code_gb2312", Gbk("短剑")}}));
  EXPECT_EQ(g_itemsByName.at(Gbk("长剑")), 1u);
}

TEST_F(ItemFilesTest, dropped_unput_when_the_load_stops_early) {
  // The reading ahead ends with its scope here, without Take or PutItemFiles, so nothing may reach
  // the store.
  folder_.Write("item.txt", kItems);
  { ItemFilesAhead ahead(folder_.Root()); }  // the load found no characters: the reading is waited for or dropped
  EXPECT_TRUE(g_items.empty());
  EXPECT_TRUE(g_luckyBags.empty());
}

}  // namespace
