// The whole load: the store it leaves is what the readers leave run one after another, and it
// returns, in order, what the user is told.
#include "loading/load.h"

#include <filesystem>
#include <string>
#include <vector>

#include "loading/readers.h"
#include "reader_test.h"
#include "support/file_readers.h"

using namespace tavrel;

namespace {

namespace fs = std::filesystem;
using Texts = std::vector<std::string>;

// Adds the loading flags to what is reset after each test, and helpers that lay out a full game
// folder to load.
class LoadTest : public ReaderTest {
 protected:
  // The busy test sets these flags by hand and ends with one still set. Resetting them here also
  // covers a test that stops early at a failed ASSERT, which would otherwise make the next load
  // report busy.
  void TearDown() override {
    g_loadingAll = false;
    g_loadingDrops = false;
    ReaderTest::TearDown();
  }

  // The shipped sample set in the test's folder.
  void CopySample() const {
    for (const fs::directory_entry& entry : fs::directory_iterator(fs::path(TAVREL_SAMPLE_DIR) / "data")) {
      fs::copy_file(entry.path(), folder_.DataPath(entry.path().filename().string()));
    }
  }

  // `name` made two files whose names differ only in capitals, `first` and `second`.
  void SpellTwice(const std::string& name, const std::string& first, const std::string& second) const {
    // Renaming first takes the original name away, so exactly two spellings remain. Both hold the
    // same bytes, so the choice between them changes the notices but not the store. This needs a
    // file system that tells capitals apart.
    fs::rename(folder_.DataPath(name), folder_.DataPath(first));
    fs::copy_file(folder_.DataPath(first), folder_.DataPath(second));
  }

  // Every reader run on this thread, one after another, in the load's order.
  StoreData ReadOneAfterAnother() const {
    StoreData read;
    ReadEveryFile(folder_.Root(), read);
    return read;
  }
};

// Builds the GBK text the user is told. The caller joins the names itself and says which one is
// read.
std::string AmbiguousMessage(const std::string& path, const std::string& names, const std::string& read) {
  return Gbk("有多个文件只在大小写上不同，都对应 " + path + "：" + names + "。已读取 " + read + "。");
}

TEST_F(LoadTest, puts_what_the_readers_put_and_tells_the_names_in_the_loads_order) {
  CopySample();
  SpellTwice("item.txt", "ITEM.txt", "Item.txt");
  SpellTwice("DROPITEM.TXT", "DropItem.txt", "dropitem.txt");
  SpellTwice("Players.txt", "PLAYERS.TXT", "players.txt");
  SpellTwice("stage.h", "STAGE.H", "stage.H");
  // Taken from the same folder after the renaming, so both ways of reading face the same choice of
  // files.
  const StoreData expected = ReadOneAfterAnother();

  // If the load only added to the store, this extra player would make the comparison below fail.
  g_players.emplace_back();  // whatever the store held is replaced
  const LoadReport report = LoadGameData(folder_.Root());
  EXPECT_TRUE(report.charactersRead);
  EXPECT_TRUE(report.dropTablesRead);
  EXPECT_FALSE(report.busy);
  EXPECT_TRUE(CurrentStore() == expected);
  // Two empty stores would compare equal too, so this and the next check prove that the sample was
  // really read.
  EXPECT_GT(expected.players.size(), 100u);
  EXPECT_GT(expected.dropTables.size(), 10u);
  // The order is that of the load: headers, characters, drop tables, items. The files were doubled
  // in another order above, so the order on disk cannot explain it.
  EXPECT_EQ(report.notices, (DataFileNotices{{"data/stage.h", {"STAGE.H", "stage.H"}},
                                             {"data/Players.txt", {"PLAYERS.TXT", "players.txt"}},
                                             {"data/DROPITEM.TXT", {"DropItem.txt", "dropitem.txt"}},
                                             {"data/item.txt", {"ITEM.txt", "Item.txt"}}}));
  // One message for each notice, in the same order. The file read is the first name listed.
  EXPECT_EQ(report.messages, (Texts{AmbiguousMessage("data/stage.h", "STAGE.H、stage.H", "STAGE.H"),
                                    AmbiguousMessage("data/Players.txt", "PLAYERS.TXT、players.txt", "PLAYERS.TXT"),
                                    AmbiguousMessage("data/DROPITEM.TXT", "DropItem.txt、dropitem.txt", "DropItem.txt"),
                                    AmbiguousMessage("data/item.txt", "ITEM.txt、Item.txt", "ITEM.txt")}));
  // The sample repeats three drop ids.
  EXPECT_EQ(report.duplicateDropLines, (Texts{"dropitem id(41) duplicate !!!", "dropitem id(121) duplicate !!!",
                                              "dropitem id(197) duplicate !!!"}));
}

TEST_F(LoadTest, without_characters_stops_after_the_headers_and_tells_only_their_names) {
  CopySample();
  fs::remove(folder_.DataPath("Players.txt"));
  SpellTwice("officer.h", "OFFICER.H", "Officer.h");
  SpellTwice("DROPITEM.TXT", "DropItem.txt", "dropitem.txt");  // never read
  const LoadReport report = LoadGameData(folder_.Root());
  EXPECT_FALSE(report.charactersRead);
  EXPECT_FALSE(report.dropTablesRead);
  // The failure comes first, then the names noted while reading the headers. The doubled drop
  // table file gives no message.
  EXPECT_EQ(report.messages, (Texts{Gbk("解析文件失败！没有找到Players.txt文件"),
                                    AmbiguousMessage("data/officer.h", "OFFICER.H、Officer.h", "OFFICER.H")}));
  EXPECT_TRUE(report.duplicateDropLines.empty());
  // The headers are read before Players.txt, so what they gave stays in the store even though the
  // load stops.
  EXPECT_FALSE(g_officeNames.empty());
  EXPECT_FALSE(g_monsterMaps.empty());
  EXPECT_TRUE(g_dropTables.empty());
  EXPECT_TRUE(g_items.empty());
}

// Missing drop tables end only their own step, while missing characters end the whole load.
TEST_F(LoadTest, without_drop_tables_says_so_and_reads_the_rest) {
  CopySample();
  fs::remove(folder_.DataPath("DROPITEM.TXT"));
  const LoadReport report = LoadGameData(folder_.Root());
  EXPECT_TRUE(report.charactersRead);
  EXPECT_FALSE(report.dropTablesRead);
  EXPECT_EQ(report.messages, Texts{Gbk("解析文件失败！没有找到DropItem.txt")});
  EXPECT_FALSE(g_players.empty());
  EXPECT_FALSE(g_items.empty());
  // The owners of drops do not depend on the drop tables, so they are there even without that
  // file.
  EXPECT_FALSE(g_dropOwners.empty());
  EXPECT_TRUE(g_dropTables.empty());
}

TEST_F(LoadTest, a_busy_load_reads_and_empties_nothing) {
  CopySample();
  // A marker to show that the refused load leaves the store as it was.
  g_players.emplace_back().name = "kept";
  // Set by hand to stand for a load already under way.
  g_loadingAll = true;
  const LoadReport report = LoadGameData(folder_.Root());
  EXPECT_TRUE(report.busy);
  EXPECT_EQ(report.messages, Texts{Gbk("正在解析文件中！！！")});
  ASSERT_EQ(g_players.size(), 1u);
  EXPECT_EQ(g_players[0].name, "kept");
  // A busy drop table step skips only the drop tables.
  g_loadingAll = false;
  // Blocks only the drop table step. The flag for the whole load was cleared above, since it would
  // end the call before this one matters.
  g_loadingDrops = true;
  const LoadReport drops = LoadGameData(folder_.Root());
  // The report's busy means that the whole load was refused. A skipped drop table step shows only
  // in the message, which has the same text.
  EXPECT_FALSE(drops.busy);
  EXPECT_EQ(drops.messages, Texts{Gbk("正在解析文件中！！！")});
  EXPECT_TRUE(g_dropTables.empty());
  EXPECT_FALSE(g_items.empty());
}

TEST_F(LoadTest, two_folders_load_into_two_values_and_leave_the_current_store_alone) {
  CopySample();
  tavrel::test::DataFolder other;
  // A very small folder, without headers or items, still loads. One character with drop 5 is
  // enough to tell this result from the sample.
  other.Write("Players.txt", "[character]\ncode = 甲\ndrop = 5\n");
  other.Write("DROPITEM.TXT", "drop = 5, 長劍, 1\n");
  g_players.emplace_back().name = "kept";

  StoreData sample;
  StoreData changed;
  // This form fills the value it is given, so two folders can be held side by side.
  EXPECT_TRUE(LoadGameData(folder_.Root(), sample).charactersRead);
  EXPECT_TRUE(LoadGameData(other.Root(), changed).charactersRead);
  EXPECT_GT(sample.players.size(), 100u);
  EXPECT_GT(sample.dropTables.size(), 1u);
  ASSERT_EQ(changed.players.size(), 1u);
  // The character is listed under the drop id of its own line, by its GBK name.
  EXPECT_EQ(changed.dropOwners.at(5), std::set<std::string>{Gbk("甲")});
  ASSERT_EQ(g_players.size(), 1u);
  // Neither load touched the current store, or the marker would be gone.
  EXPECT_EQ(g_players[0].name, "kept");
}

TEST_F(LoadTest, reads_the_folder_given_whatever_the_current_folder_holds) {
  CopySample();
  const fs::path current = fs::current_path();
  StoreData fromCurrent;
  // The missing folder lies inside the current one, so a reader that fell back to the current
  // folder would be looking close by. The result must be the same as for a missing Players.txt.
  const LoadReport nothing = LoadGameData(current / "no-such-game-folder", fromCurrent);
  EXPECT_FALSE(nothing.charactersRead);
  EXPECT_EQ(nothing.messages, Texts{Gbk("解析文件失败！没有找到Players.txt文件")});
  EXPECT_TRUE(fromCurrent.players.empty());
  EXPECT_TRUE(LoadGameData(folder_.Root()).charactersRead);
  EXPECT_FALSE(g_players.empty());
  // The load must not change the process's current folder, which other code shares.
  EXPECT_EQ(fs::current_path(), current);
}

}  // namespace
