// The load reads the drop table file ahead: what it files, reports and notes must
// be exactly what reading the file on the calling thread gives.
#include "loading/drop_table_file.h"

#include <map>
#include <ostream>
#include <set>
#include <sstream>
#include <string>
#include <tuple>
#include <vector>

#include "loading/data_file.h"
#include "loading/load_observer.h"
#include "loading/readers.h"
#include "reader_test.h"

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

// A store holding one table and one index entry already (a second reading of the tables).
void FillEarlierTables() {
  g_dropTables[2].id = 2;
  g_dropTables[2].entries.push_back({"old", 5});
  g_itemDropIds["old"].insert(2);
}

// Reads the tables one way, from a store that is empty or holds the earlier tables, with a name
// noted before the file (as opening another file of the load would).
template <typename Read>
DropStore ReadWith(bool earlierTables, Read read) {
  ClearAllContainers();
  ClearDataFileNotices();
  AddDataFileNotice({"data/Players.txt", {"PLAYERS.TXT", "players.txt"}});
  if (earlierTables) FillEarlierTables();
  std::ostringstream reports;
  std::ostream* const previous = SetDuplicateReportStream(&reports);
  DropStore store;
  store.found = read();
  SetDuplicateReportStream(previous);
  store.tables = g_dropTables;
  store.index = g_itemDropIds;
  store.reports = reports.str();
  store.notices = DataFileNotices();
  ClearAllContainers();
  ClearDataFileNotices();
  return store;
}

DropStore OnThisThread(bool earlierTables) {
  return ReadWith(earlierTables, [] { return ReadDropTableFile(); });
}

DropStore Ahead(bool earlierTables) {
  return ReadWith(earlierTables, [] {
    DropTableFileAhead ahead;
    return ahead.FileIntoStore();
  });
}

const char* const kDrops =
    "// 掉落表\n"
    "drop = 5, 長劍, 100, 短劍, 20\n"
    "drop = 3, 長劍, 7, HP藥水, 1, 孤名\n"
    "drop = 5, 盾, 1\n"  // a repeated id: reported, dropped whole
    "drop = 2, 新, 9\n"  // the id of the earlier tables
    "nodrop here\n"
    "drop = 9\n"
    "drop = 3, 又, 2\n";

TEST_F(DropTableFileTest, on_its_thread_files_what_reading_here_files) {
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
    for (const bool earlierTables : {false, true}) {
      const DropStore expected = OnThisThread(earlierTables);
      EXPECT_EQ(Ahead(earlierTables), expected) << c.what << (earlierTables ? ", into earlier tables" : "");
      EXPECT_EQ(expected.found, c.name != nullptr) << c.what;
    }
  }
  // The cases show what they are meant to.
  tavrel::test::DataFolder folder;
  folder.Write("DROPITEM.TXT", kDrops);
  const DropStore fresh = Ahead(false);
  EXPECT_EQ(fresh.reports, "dropitem id(5) duplicate !!!\ndropitem id(3) duplicate !!!\n");
  EXPECT_EQ(fresh.index.at(Gbk("长剑")), (std::set<int32_t>{3, 5}));
  EXPECT_EQ(Ahead(true).reports,
            "dropitem id(5) duplicate !!!\ndropitem id(2) duplicate !!!\ndropitem id(3) duplicate !!!\n");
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

TEST_F(DropTableFileTest, a_watched_load_hears_every_line_as_it_is_read) {
  folder_.Write("DROPITEM.TXT", kDrops);
  std::vector<Recorder::Fact> heard[2];
  for (const bool ahead : {false, true}) {
    Recorder recorder;
    LoadObserver* const previous = SetLoadObserver(&recorder);
    std::ostream* const reports = SetDuplicateReportStream(nullptr);
    if (ahead) {
      DropTableFileAhead drops;
      EXPECT_TRUE(drops.FileIntoStore());
    } else {
      EXPECT_TRUE(ReadDropTableFile());
    }
    SetDuplicateReportStream(reports);
    SetLoadObserver(previous);
    heard[ahead] = recorder.facts;
    ClearAllContainers();
  }
  EXPECT_EQ(heard[1], heard[0]);
  EXPECT_EQ(heard[0].size(), 7u);  // five probabilities, two repeated ids
}

TEST_F(DropTableFileTest, dropped_unfiled_when_the_load_stops_early) {
  folder_.Write("DROPITEM.TXT", kDrops);
  std::ostringstream reports;
  std::ostream* const previous = SetDuplicateReportStream(&reports);
  { DropTableFileAhead ahead; }  // the load found no characters: the reading is waited for or dropped, nothing filed
  SetDuplicateReportStream(previous);
  EXPECT_TRUE(g_dropTables.empty());
  EXPECT_TRUE(g_itemDropIds.empty());
  EXPECT_EQ(reports.str(), "");
}

}  // namespace
