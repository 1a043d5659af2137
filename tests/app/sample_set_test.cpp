// The committed sample set (sample/data, made by tavrel-sample-gen) under the full load command:
// the store comes out whole and consistent, and a second load gives exactly the same store.
#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <map>
#include <optional>
#include <set>
#include <sstream>
#include <string>
#include <string_view>
#include <vector>

#include "app/tavrel_dlg.h"
#include "loading/readers.h"
#include "platform/message_box.h"
#include "platform/text_codec.h"
#include "store/current_store.h"
#include "store/text_helpers.h"
#include "support/fixture.h"
#include "support/message_recorder.h"

using namespace tavrel;
using tavrel::test::RecordedMessages;

namespace {

using tavrel::test::Gbk;

// The number of lines of a data file that are exactly `header` once their "//" comment is cut
// and they are trimmed: the blocks the file defines.
size_t CountHeaders(const std::filesystem::path& path, std::string_view header) {
  // Binary mode keeps the bytes as stored, so a line of a CRLF file still ends in '\r' when it
  // reaches Trim. A file that can't be opened yields no lines and counts as 0.
  std::ifstream in(path, std::ios::binary);
  size_t count = 0;
  for (std::string line; std::getline(in, line);) {
    std::string_view text(line);
    // Without a "//", find gives npos and substr keeps the whole line. "[item] // note" becomes
    // "[item] " and matches once trimmed.
    text = text.substr(0, text.find("//"));
    if (Trim(text) == header) ++count;
  }
  return count;
}

// Gives nullopt when the key is missing, which differs from a key with an empty value. The view is
// taken from the record, so the record must outlive it and keep its fields unchanged.
std::optional<std::string_view> FirstValue(const PlayerStruct& record, std::string_view key) {
  for (const auto& [k, v] : record.fields) {
    if (k == key) return v;
  }
  return std::nullopt;
}

// Works from the raw fields, independently of the loader's own lucky bag list. The search is for a
// substring, so a comma-separated type list counts too, and one matching type line among several
// is enough.
bool IsLuckyBagInFile(const ItemStruct& item) {
  for (const auto& [key, value] : item.fields) {
    if (key == "type" && value.find("itemTypeLetto") != std::string::npos) return true;
  }
  return false;
}

// Each test loads a fresh copy of the sample, so nothing it does to its folder reaches the
// committed files. duplicateReport_ is declared before dialog_ and therefore outlives the dialog
// that holds its address.
class SampleSetTest : public ::testing::Test {
 protected:
  void SetUp() override {
    const std::filesystem::path sample = std::filesystem::path(TAVREL_SAMPLE_DIR) / "data";
    for (const auto& entry : std::filesystem::directory_iterator(sample)) {
      std::filesystem::copy_file(entry.path(), folder_.DataPath(entry.path().filename().string()));
    }
    // The stream must be set before LoadAll, which writes the repeated drop ids to it;
    // DuplicatedDropIds reads them back afterwards.
    dialog_.SetDuplicateLineStream(&duplicateReport_);
    dialog_.SetGameFolder(folder_.Root());
    dialog_.CreateHeadless();
    dialog_.LoadAll();
  }

  // The store is shared by the whole process, so it is emptied here to keep one test's data out of
  // the next.
  void TearDown() override { CurrentStore().Clear(); }

  // Ids that the drop file gives more than once, from the lines the load command wrote.
  std::set<int32_t> DuplicatedDropIds() const {
    std::set<int32_t> ids;
    std::istringstream report(duplicateReport_.str());
    for (std::string line; std::getline(report, line);) {
      const size_t open = line.find('(');
      // The id is read from just after the first '(' on the line, and lines without one are
      // skipped. The set merges an id that is reported several times.
      if (open != std::string::npos) ids.insert(ReadDecimal(std::string_view(line).substr(open + 1)));
    }
    return ids;
  }

  tavrel::test::DataFolder folder_;
  std::ostringstream duplicateReport_;
  tavrel::test::MessageRecorder messages_;
  CTavrelDlg dialog_;
};

// The load already ran in SetUp; what is checked here is its outcome. Every container needs at
// least one entry, since loops over an empty one in the other tests would pass without checking
// anything.
TEST_F(SampleSetTest, load_shows_no_message_and_fills_every_container) {
  EXPECT_TRUE(RecordedMessages().empty());
  EXPECT_FALSE(g_dropTables.empty());
  EXPECT_FALSE(g_itemDropIds.empty());
  EXPECT_FALSE(g_players.empty());
  EXPECT_FALSE(g_dropOwners.empty());
  EXPECT_FALSE(g_luckyBags.empty());
  EXPECT_FALSE(g_luckyBagsByDrop.empty());
  EXPECT_FALSE(g_items.empty());
  EXPECT_FALSE(g_itemsByName.empty());
  EXPECT_FALSE(g_officeNames.empty());
  EXPECT_FALSE(g_roleIds.empty());
  EXPECT_FALSE(g_cityNames.empty());
  EXPECT_FALSE(g_monsterMaps.empty());
  EXPECT_FALSE(g_armyMaps.empty());
}

TEST_F(SampleSetTest, load_keeps_every_block_of_the_files_with_its_line) {
  const std::filesystem::path data = folder_.Root() / "data";
  // The expected sizes come from counting header lines in the files, not from the loader, so a
  // block that was dropped or split shows up as a difference. Items are the sum of both item
  // files.
  EXPECT_EQ(g_players.size(), CountHeaders(data / "Players.txt", "[character]"));
  EXPECT_EQ(g_items.size(), CountHeaders(data / "item.txt", "[item]") + CountHeaders(data / "item2.txt", "[item]"));
  for (const PlayerStruct& character : g_players) EXPECT_GT(character.line, 0) << tavrel::test::Utf8(character.name);
  for (const ItemStruct& item : g_items) EXPECT_GT(item.line, 0) << tavrel::test::Utf8(item.name);
  for (const ItemStruct& bag : g_luckyBags) EXPECT_GT(bag.line, 0) << tavrel::test::Utf8(bag.name);
}

// Row n of the character list must be character n of g_players, with repeated names kept. The drop
// id list follows the map's ascending order, written as decimal text.
TEST_F(SampleSetTest, load_fills_the_lists_in_store_order) {
  std::vector<std::string> names;
  for (const PlayerStruct& character : g_players) names.push_back(character.name);
  EXPECT_EQ(dialog_.m_characterList.Entries(), names);

  std::vector<std::string> ids;
  for (const auto& [id, table] : g_dropTables) ids.push_back(std::to_string(id));
  EXPECT_EQ(dialog_.m_dropIdList.Entries(), ids);
}

TEST_F(SampleSetTest, drop_tables_are_filed_under_their_own_ids) {
  for (const auto& [id, table] : g_dropTables) {
    EXPECT_EQ(table.id, id);
    EXPECT_GT(table.line, 0);
  }
  // The map is sorted by id, so looking at its first key is enough to know whether a negative id
  // was kept.
  EXPECT_TRUE(g_dropTables.begin()->first < 0) << "the sample has a negative id, sorted first";
}

// Checks the index in both directions: the first loop finds names missing from it, the second
// finds ids left in it that no longer fit. A repeated drop id is the delicate case, because the
// index must match the table that was finally stored.
TEST_F(SampleSetTest, item_drop_index_agrees_with_the_stored_tables) {
  const std::set<int32_t> duplicated = DuplicatedDropIds();
  EXPECT_FALSE(duplicated.empty()) << "the sample repeats some drop ids";
  // Every entry of a stored table is indexed under its id...
  for (const auto& [id, table] : g_dropTables) {
    for (const DropEntry& entry : table.entries) {
      const auto found = g_itemDropIds.find(entry.name);
      // ASSERT rather than EXPECT, since the next line dereferences the iterator.
      ASSERT_NE(found, g_itemDropIds.end()) << tavrel::test::Utf8(entry.name);
      EXPECT_TRUE(found->second.contains(id)) << tavrel::test::Utf8(entry.name) << " in " << id;
    }
  }
  // ...and every indexed id has a stored table that lists the name.
  for (const auto& [name, ids] : g_itemDropIds) {
    for (int32_t id : ids) {
      const auto table = g_dropTables.find(id);
      ASSERT_NE(table, g_dropTables.end()) << id;
      // The init capture gives the lambda an ordinary variable for the name; a structured binding
      // can't be captured directly before C++20.
      const bool listed = std::any_of(table->second.entries.begin(), table->second.entries.end(),
                                      [&name = name](const DropEntry& entry) { return entry.name == name; });
      EXPECT_TRUE(listed) << tavrel::test::Utf8(name) << " under " << id
                          << (duplicated.contains(id) ? " (a repeated id)" : "");
    }
  }
}

// The two indexes treat case differently: g_itemsByName keeps the name as written, while
// g_itemDropIds uses small letters. A name taken from the first must be lowered before it is
// looked up in the second.
TEST_F(SampleSetTest, item_names_with_capitals_are_indexed_in_small_letters) {
  EXPECT_TRUE(g_itemsByName.contains(Gbk("HP药水")));
  EXPECT_TRUE(g_itemDropIds.contains(Gbk("hp药水")));
  EXPECT_FALSE(g_itemDropIds.contains(Gbk("HP药水")));
}

// Gathers the ids per name in a set, because a character may have several drop lines and several
// records may share a name. An owner is right if one record of that name has the id.
TEST_F(SampleSetTest, drop_owners_are_characters_that_name_the_table) {
  std::map<std::string, std::set<int32_t>> dropsByName;
  for (const PlayerStruct& character : g_players) {
    for (const auto& [key, value] : character.fields) {
      if (key == "drop") dropsByName[character.name].insert(ReadDecimal(value));
    }
  }
  for (const auto& [id, owners] : g_dropOwners) {
    EXPECT_GT(id, 0);
    for (const std::string& owner : owners) {
      if (owner.empty()) continue;  // a drop line before the block's code line
      // operator[] gives an unknown owner an empty set, so the check fails with its message
      // instead of throwing.
      EXPECT_TRUE(dropsByName[owner].contains(id)) << tavrel::test::Utf8(owner) << " " << id;
    }
  }
}

// Comparing whole vectors also checks that the bags keep the order of g_items and that repeated
// names stay repeated.
TEST_F(SampleSetTest, lucky_bags_are_the_items_whose_type_names_a_lucky_bag) {
  std::vector<std::string> expected;
  for (const ItemStruct& item : g_items) {
    if (IsLuckyBagInFile(item)) expected.push_back(item.name);
  }
  std::vector<std::string> bags;
  for (const ItemStruct& bag : g_luckyBags) bags.push_back(bag.name);
  EXPECT_EQ(bags, expected);

  for (const auto& [dropId, names] : g_luckyBagsByDrop) {
    for (const std::string& name : names) {
      // Name and drop id must match in the same record: bags can share a name, and one with
      // another id doesn't justify this entry.
      const bool filed = std::any_of(
          g_luckyBags.begin(), g_luckyBags.end(),
          [&name, &dropId = dropId](const ItemStruct& bag) { return bag.name == name && bag.dropId == dropId; });
      EXPECT_TRUE(filed) << tavrel::test::Utf8(name) << " under " << dropId;
    }
  }
  // The sample's bags open into real tables, except the ones whose id was written too early or as 0.
  for (const ItemStruct& bag : g_luckyBags) {
    if (bag.dropId > 0) {
      EXPECT_TRUE(g_dropTables.contains(bag.dropId)) << tavrel::test::Utf8(bag.name);
    }
  }
  EXPECT_TRUE(g_luckyBagsByDrop.contains(0));
}

// The index holds positions: the record it finds is g_items' own, not a copy.
TEST_F(SampleSetTest, items_by_name_holds_the_first_item_of_each_name) {
  std::map<std::string, const ItemStruct*> first;
  // emplace leaves an existing key alone, so the first item of each name wins. The pointers stay
  // valid because nothing changes g_items during the test.
  for (const ItemStruct& item : g_items) first.emplace(item.name, &item);
  ASSERT_EQ(g_itemsByName.size(), first.size());
  EXPECT_LT(g_itemsByName.size(), g_items.size()) << "the sample repeats some item names";
  for (const auto& [name, position] : g_itemsByName) {
    // Must stop the test when it fails, as the position is used as a subscript right after.
    ASSERT_LT(position, g_items.size());
    EXPECT_EQ(&g_items[position], first.at(name)) << tavrel::test::Utf8(name);
  }
}

// Follows each character through two links: its "name" value, converted to simplified characters,
// gives a role number in g_roleIds, and that number is looked up in g_monsterMaps. A break in
// either link leaves the character uncounted.
TEST_F(SampleSetTest, characters_refer_to_the_headers_and_placements) {
  size_t offices = 0;
  size_t placed = 0;
  for (const PlayerStruct& character : g_players) {
    if (const auto office = FirstValue(character, "office"); office && office->starts_with("off_")) ++offices;
    const auto role = FirstValue(character, "name");
    if (!role) continue;
    const auto number = g_roleIds.find(tavrel::ToSimplifiedGbk(*role));
    if (number != g_roleIds.end() && g_monsterMaps.contains(number->second)) ++placed;
  }
  EXPECT_GT(offices, 0u);
  // More than half must be placed: with 10 characters size() / 2 is 5, so at least 6 are needed.
  EXPECT_GT(placed, g_players.size() / 2);
}

TEST_F(SampleSetTest, second_load_gives_the_same_store_and_lists) {
  // A copy, not a reference: with a reference the comparison after the second load would set the
  // store against itself.
  const StoreData first = CurrentStore();
  const std::vector<std::string> characters = dialog_.m_characterList.Entries();
  const std::vector<std::string> dropIds = dialog_.m_dropIdList.Entries();

  // Loads over the filled store. If the load added to what was there, the lists and containers
  // would hold their entries twice.
  dialog_.LoadAll();

  EXPECT_TRUE(CurrentStore() == first);
  EXPECT_EQ(dialog_.m_characterList.Entries(), characters);
  EXPECT_EQ(dialog_.m_dropIdList.Entries(), dropIds);
  EXPECT_TRUE(RecordedMessages().empty());
}

}  // namespace
