/*
 * Each reader test writes a small DROPITEM.TXT into the fixture's folder, reads it with
 * ReadDropTableFile and checks what that left in g_dropTables and g_itemDropIds. Repeated ids do
 * not show in those two maps, so DuplicateReport gets them from a separate reading through
 * ReadDropTableRecords. The last test needs no file: it hands generated names and ids to
 * IndexDropNames and compares the index with a plainly built map.
 */
#include <algorithm>
#include <map>
#include <random>
#include <set>
#include <string>

#include "loading/drop_table_file.h"
#include "loading/readers.h"
#include "reader_test.h"
#include "support/file_readers.h"

using namespace tavrel;

namespace {

class DropTableReaderTest : public ReaderTest {
 protected:
  // The lines the load lists for the file's repeated ids, each with its line end.
  std::string DuplicateReport() const {
    std::string lines;
    // This reads the file anew, so it must still hold the text under test when the report is asked
    // for.
    for (const int32_t id : ReadDropTableRecords(folder_.Root(), nullptr).duplicates) {
      lines += DuplicateDropIdLine(id) + '\n';
    }
    return lines;
  }
};

TEST_F(DropTableReaderTest, reads_ids_names_and_probabilities_in_file_order) {
  folder_.Write("DROPITEM.TXT", "// drop tables\n\ndrop = 100, 龍騰寶劍, 5000, 藥水, 50\n");
  ASSERT_TRUE(ReadDropTableFile(folder_.Root()));
  ASSERT_EQ(g_dropTables.size(), 1u);
  const DropTable& table = g_dropTables.at(100);
  EXPECT_EQ(table.id, 100);
  EXPECT_EQ(table.line, 3);
  EXPECT_EQ(table.entries, (std::vector<DropEntry>{{Gbk("龙腾宝剑"), 5000}, {Gbk("药水"), 50}}));
  EXPECT_EQ(g_itemDropIds.at(Gbk("龙腾宝剑")), std::set<int32_t>{100});
  EXPECT_EQ(g_itemDropIds.at(Gbk("药水")), std::set<int32_t>{100});
  EXPECT_EQ(DuplicateReport(), "");
}

TEST_F(DropTableReaderTest, lowers_ascii_capitals_of_names_only) {
  // 丏 is 81 44 in GBK: its trail byte is a "D" and must stay one.
  folder_.Write("DROPITEM.TXT", "drop = 1, HP藥水, 10, 丏Ab, 20\n");
  ASSERT_TRUE(ReadDropTableFile(folder_.Root()));
  EXPECT_EQ(g_dropTables.at(1).entries, (std::vector<DropEntry>{{Gbk("hp药水"), 10}, {Gbk("丏ab"), 20}}));
  EXPECT_TRUE(g_itemDropIds.contains(Gbk("hp药水")));
}

TEST_F(DropTableReaderTest, line_shapes) {
  struct Case {
    const char* line;
    bool isDropLine;
    int32_t id;
    // A drop line needs a lowercase "drop" somewhere before an "=", and its id is the number after
    // that "=": "xdropx 12 = 13" gives 13, not 12. Names and probabilities then alternate between
    // commas. In "drop = 15,,," the first two empty fields make one entry, an empty name with
    // probability 0, and the third is a name left without a probability, so it adds nothing.
    std::vector<DropEntry> entries;
  } cases[] = {
      {"drop = 7", true, 7, {}},
      {"drop =", true, 0, {}},
      {"drop = 8, a, 1, b", true, 8, {{"a", 1}}},  // a last name without probability
      {"drop = 9, a, 10 ; note", true, 9, {{"a", 10}}},
      {"drop = 10, a, 5 # note, b, 6", true, 10, {{"a", 5}}},
      {"// drop = 11, a, 1", true, 11, {{"a", 1}}},  // everything before "drop" is ignored
      {"xdropx 12 = 13, a, 2", true, 13, {{"a", 2}}},
      {"drop = -4, a, x", true, -4, {{"a", 0}}},
      {"drop = 14, , 3", true, 14, {{"", 3}}},
      {"drop = 15,,,", true, 15, {{"", 0}}},
      {"drop 16", false, 0, {}},
      {"x = drop 17", false, 0, {}},
      {"Drop = 18, a, 1", false, 0, {}},
      {"DROP = 19, a, 1", false, 0, {}},
  };
  for (const Case& c : cases) {
    // Without this, a table from the case before could satisfy or spoil the checks of this one.
    CurrentStore().Clear();
    folder_.Write("DROPITEM.TXT", c.line);
    ASSERT_TRUE(ReadDropTableFile(folder_.Root()));
    if (!c.isDropLine) {
      EXPECT_TRUE(g_dropTables.empty()) << c.line;
      continue;
    }
    ASSERT_EQ(g_dropTables.size(), 1u) << c.line;
    EXPECT_EQ(g_dropTables.begin()->first, c.id) << c.line;
    EXPECT_EQ(g_dropTables.begin()->second.entries, c.entries) << c.line;
  }
}

TEST_F(DropTableReaderTest, repeated_id_is_reported_and_its_line_dropped_whole) {
  folder_.Write("DROPITEM.TXT",
                "x\nx\ndrop = 42, 長槍, 100\nx\nx\nx\nx\nx\ndrop = 42, 長槍, 7, 短刀, 9\ndrop = 43, 短刀, 1\n");
  ASSERT_TRUE(ReadDropTableFile(folder_.Root()));
  EXPECT_EQ(DuplicateReport(), "dropitem id(42) duplicate !!!\n");
  const DropTable& table = g_dropTables.at(42);
  EXPECT_EQ(table.line, 3);
  EXPECT_EQ(table.entries, (std::vector<DropEntry>{{Gbk("长枪"), 100}}));
  // The names of the dropped line are not filed under its id.
  EXPECT_EQ(g_itemDropIds.at(Gbk("短刀")), std::set<int32_t>{43});
  EXPECT_EQ(g_itemDropIds.at(Gbk("长枪")), std::set<int32_t>{42});
}

TEST_F(DropTableReaderTest, reports_negative_ids_and_each_repeat) {
  // The fourth line has no digits after "=", so it reads as id 0 and the last line becomes the
  // repeat of 0. Three lines with -5 give two reports, as the first is no repeat.
  folder_.Write("DROPITEM.TXT", "drop = -5\ndrop = -5\ndrop = -5\ndrop = %s%n\ndrop = 0\n");
  ASSERT_TRUE(ReadDropTableFile(folder_.Root()));
  EXPECT_EQ(DuplicateReport(),
            "dropitem id(-5) duplicate !!!\ndropitem id(-5) duplicate !!!\ndropitem id(0) duplicate !!!\n");
}

TEST_F(DropTableReaderTest, ids_order_by_signed_value) {
  folder_.Write("DROPITEM.TXT", "drop = 30\ndrop = 5\ndrop = -2\n");
  ASSERT_TRUE(ReadDropTableFile(folder_.Root()));
  std::vector<int32_t> ids;
  // The map is walked in key order; ids compared as unsigned would put -2 last.
  for (const auto& [id, table] : g_dropTables) ids.push_back(id);
  EXPECT_EQ(ids, (std::vector<int32_t>{-2, 5, 30}));
}

TEST_F(DropTableReaderTest, long_line_is_read_whole_and_lines_count_physically) {
  std::string longLine = "drop = 1";
  for (int i = 0; i < 3000; ++i) longLine += ", item" + std::to_string(i) + ", " + std::to_string(i);
  ASSERT_GT(longLine.size(), 30000u);
  folder_.Write("DROPITEM.TXT", longLine + "\ndrop = 2, a, 1\n");
  ASSERT_TRUE(ReadDropTableFile(folder_.Root()));
  const DropTable& first = g_dropTables.at(1);
  ASSERT_EQ(first.entries.size(), 3000u);
  EXPECT_EQ(first.entries.back(), (DropEntry{"item2999", 2999}));
  EXPECT_EQ(g_dropTables.at(2).line, 2);
  EXPECT_EQ(g_dropTables.size(), 2u);
}

TEST_F(DropTableReaderTest, last_line_counts_once_with_or_without_final_line_end) {
  // The line end after the last line must not begin a third line or file table 2 again.
  for (const char* text : {"drop = 1, a, 5\ndrop = 2, a, 6", "drop = 1, a, 5\ndrop = 2, a, 6\n"}) {
    CurrentStore().Clear();
    folder_.Write("DROPITEM.TXT", text);
    ASSERT_TRUE(ReadDropTableFile(folder_.Root()));
    EXPECT_EQ(g_dropTables.size(), 2u);
    EXPECT_EQ(g_dropTables.at(2).line, 2);
    EXPECT_EQ(g_itemDropIds.at("a"), (std::set<int32_t>{1, 2}));
    EXPECT_EQ(DuplicateReport(), "");
  }
}

TEST_F(DropTableReaderTest, empty_file_gives_no_tables) {
  folder_.Write("DROPITEM.TXT", "");
  // An empty file still counts as read; false is kept for a file that is not there, as the next
  // test shows.
  EXPECT_TRUE(ReadDropTableFile(folder_.Root()));
  EXPECT_TRUE(g_dropTables.empty());
}

TEST_F(DropTableReaderTest, missing_file_returns_false) {
  EXPECT_FALSE(ReadDropTableFile(folder_.Root()));
  EXPECT_TRUE(g_dropTables.empty());
  EXPECT_TRUE(g_itemDropIds.empty());
}

// The drop index gives each name its ids ascending, as filing every entry into the map one by one
// would, for names alike in their first bytes, repeated and filed out of id order.
TEST(DropIndex, equals_the_naive_one) {
  // A fixed seed makes the generator give the same numbers on every run.
  std::mt19937 random(11);
  // The last two stems share their first 16 bytes and differ only in length, so a comparison that
  // stops there would merge them.
  const std::vector<std::string> stems = {
      "", "a", "A", "\xA4\x40", "\xA4\x40\xA4\x41", "0123456789abcdef", "0123456789abcdefg"};
  std::vector<std::string> texts;  // the entries' names; their views below point here
  std::vector<int32_t> ids;
  for (int i = 0; i < 6000; ++i) {
    std::string name = stems[random() % stems.size()];
    const int suffix = static_cast<int>(random() % 400);
    // Suffixes divisible by three are left off, so about a third of the names are bare stems that
    // repeat many times under different ids.
    if (suffix % 3 != 0) name += std::to_string(suffix);
    texts.push_back(name);
    ids.push_back(static_cast<int32_t>(i / 5));  // five entries a table, tables in line order
  }
  // Only the first 100 entries, with ids 0 to 19, are mixed; the rest stay ascending.
  std::shuffle(ids.begin(), ids.begin() + 100, random);  // a few ids out of order
  std::map<std::string, std::set<int32_t>> naive;
  for (size_t i = 0; i < texts.size(); ++i) naive[texts[i]].insert(ids[i]);
  std::vector<NameKey> names;
  // The keys are made only once texts is full: growing the vector could move its strings and leave
  // earlier views dangling.
  for (size_t i = 0; i < texts.size(); ++i) names.push_back(NameKey::Of(texts[i], ids[i]));
  DropIndex index;
  IndexDropNames(names, index);
  EXPECT_EQ(index, naive);
}

}  // namespace
