// The load reads the drop table file ahead: what it puts, reports and notes must
// be exactly what reading the file on the calling thread gives.
#include "loading/drop_table_file.h"

#include <map>
#include <ostream>
#include <set>
#include <string>
#include <tuple>
#include <vector>

#include "loading/data_file.h"
#include "loading/load_observer.h"
#include "loading/readers.h"
#include "reader_test.h"
#include "store/text_helpers.h"
#include "support/file_readers.h"

using namespace tavrel;

namespace {

using DropTableFileTest = ReaderTest;

// What reading the drop tables leaves behind.
struct DropStore {
  bool found = false;
  std::map<int32_t, DropTable> tables;
  std::map<std::string, std::set<int32_t>> index;
  std::string reports;
  std::vector<AmbiguousDataFile> notices;
  bool operator==(const DropStore&) const = default;
};

std::ostream& operator<<(std::ostream& out, const DropStore& store) {
  out << (store.found ? "found, " : "not found, ") << store.tables.size() << " tables, " << store.index.size()
      << " names, reports [" << store.reports << "], " << store.notices.size() << " notices";
  return out;
}

// The lines the load lists for the repeated ids, each with its line end.
std::string DuplicateLines(const std::vector<int32_t>& ids) {
  std::string lines;
  for (const int32_t id : ids) lines += DuplicateDropIdLine(id) + '\n';
  return lines;
}

// Reads the tables one way into an empty store, with what opening noted and the repeated ids' lines.
template <typename Read>
DropStore ReadWith(Read read) {
  CurrentStore().Clear();
  DropStore store;
  store.found = read(store.notices, store.reports);
  store.tables = g_dropTables;
  store.index = g_itemDropIds;
  CurrentStore().Clear();
  return store;
}

// The reader on this thread, straight into the store; what opening noted and the repeated ids,
// from its records.
DropStore OnThisThread(const std::filesystem::path& folder) {
  return ReadWith([&](DataFileNotices& notices, std::string& reports) {
    const DropTableFileRead records = ReadDropTableRecords(folder, nullptr);
    notices = records.notices;
    reports = DuplicateLines(records.duplicates);
    return ReadDropTableFile(folder);
  });
}

// As the load does it: read ahead, then put, its repeated ids listed.
DropStore Ahead(const std::filesystem::path& folder) {
  return ReadWith([&](DataFileNotices& notices, std::string& reports) {
    DropTableFileAhead ahead(folder);
    DropTableFileRead read = ahead.Take();
    notices = read.notices;
    reports = DuplicateLines(read.duplicates);
    if (read.opened) PutDropTables(CurrentStore(), read);
    return read.opened;
  });
}

const char* const kDrops =
    "// 掉落表\n"
    "drop = 5, 長劍, 100, 短劍, 20\n"
    "drop = 3, 長劍, 7, HP藥水, 1, 孤名\n"
    "drop = 5, 盾, 1\n"  // a repeated id: reported, dropped whole
    "drop = 2, 新, 9\n"
    "nodrop here\n"
    "drop = 9\n"
    "drop = 3, 又, 2\n";

TEST_F(DropTableFileTest, read_ahead_puts_what_reading_here_gives) {
  struct Case {
    const char* what;
    const char* name;  // null: no drop table file
    const char* text;
    const char* secondSpelling;  // another name of the file, differing in capitals
  };
  const Case cases[] = {
      {"tables and repeated ids", "DROPITEM.TXT", kDrops, nullptr},
      {"no file", nullptr, nullptr, nullptr},
      {"empty file", "DROPITEM.TXT", "", nullptr},
      {"the file under two spellings", "DropItem.txt", kDrops, "dropitem.txt"},
  };
  for (const Case& c : cases) {
    tavrel::test::DataFolder folder;
    if (c.name != nullptr) folder.Write(c.name, c.text);
    if (c.secondSpelling != nullptr) folder.Write(c.secondSpelling, "drop = 1, x, 1\n");
    const DropStore expected = OnThisThread(folder.Root());
    EXPECT_EQ(Ahead(folder.Root()), expected) << c.what;
    EXPECT_EQ(expected.found, c.name != nullptr) << c.what;
    EXPECT_EQ(expected.notices.size(), c.secondSpelling != nullptr ? 1u : 0u) << c.what;
  }
  // The cases show what they are meant to.
  tavrel::test::DataFolder folder;
  folder.Write("DROPITEM.TXT", kDrops);
  const DropStore fresh = Ahead(folder.Root());
  EXPECT_EQ(fresh.reports, "dropitem id(5) duplicate !!!\ndropitem id(3) duplicate !!!\n");
  EXPECT_EQ(fresh.index.at(Gbk("长剑")), (std::set<int32_t>{3, 5}));
}

TEST_F(DropTableFileTest, put_replaces_the_tables_and_index_the_store_held) {
  folder_.Write("DROPITEM.TXT", "drop = 7, 長劍, 1\n");
  g_dropTables[2].id = 2;
  g_itemDropIds["old"].insert(2);
  DropTableFileRead read = ReadDropTableRecords(folder_.Root(), nullptr);
  PutDropTables(CurrentStore(), read);
  ASSERT_EQ(g_dropTables.size(), 1u);
  EXPECT_EQ(g_dropTables.begin()->first, 7);
  EXPECT_EQ(g_itemDropIds, (std::map<std::string, std::set<int32_t>>{{Gbk("长剑"), {7}}}));
}

// Every fact a watching observer hears, in order.
class Recorder : public LoadObserver {
 public:
  using Fact = std::tuple<std::string, int32_t, std::string, std::string, int32_t>;
  void DuplicateDropId(int32_t id, int32_t line) override { facts.emplace_back("duplicate", line, "", "", id); }
  void DropProbability(int32_t line, std::string_view name, std::string_view text, int32_t value) override {
    facts.emplace_back("probability", line, std::string(name), std::string(text), value);
  }
  void MapNumber(const char*, int32_t, int32_t) override {}
  void ItemFileRead(const char*, bool, size_t) override {}
  std::vector<Fact> facts;
};

// The reading ahead keeps, with what it read, the facts a watching observer hears: the repeated
// ids' lines and the probabilities that are no positive decimal number.
TEST_F(DropTableFileTest, read_ahead_keeps_the_facts_a_watched_reading_hears) {
  folder_.Write("DROPITEM.TXT", kDrops + std::string("drop = 8, 甲, 0, 乙, x5, 丙, +3, 丁, -2\n"));
  Recorder recorder;
  EXPECT_TRUE(ReadDropTableFile(folder_.Root(), &recorder));
  CurrentStore().Clear();
  LoadFacts heard;
  for (const auto& [kind, line, name, text, value] : recorder.facts) {
    if (kind == "duplicate") heard.duplicateDropLines.push_back({value, line});
    else if (value <= 0 || !IsDecimalNumber(text)) heard.badProbabilities.push_back({line, name, text});
  }
  ASSERT_EQ(heard.duplicateDropLines.size(), 2u);
  ASSERT_EQ(heard.badProbabilities.size(), 3u);  // 0, x5 and -2; +3 is a decimal number

  DropTableFileAhead ahead(folder_.Root());
  DropTableFileRead read = ahead.Take();
  EXPECT_EQ(read.facts.duplicateDropLines, heard.duplicateDropLines);
  EXPECT_EQ(read.facts.badProbabilities, heard.badProbabilities);
  PutDropTables(CurrentStore(), read);
  EXPECT_EQ(g_loadFacts.duplicateDropLines, heard.duplicateDropLines);
  EXPECT_EQ(g_loadFacts.badProbabilities, heard.badProbabilities);
}

TEST_F(DropTableFileTest, dropped_unput_when_the_load_stops_early) {
  folder_.Write("DROPITEM.TXT", kDrops);
  { DropTableFileAhead ahead(folder_.Root()); }  // the load found no characters: the reading is waited for or dropped
  EXPECT_TRUE(g_dropTables.empty());
  EXPECT_TRUE(g_itemDropIds.empty());
}

}  // namespace
