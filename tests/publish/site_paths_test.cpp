// Where the web site's pages live: file names made from names, and the links to them.
#include "publish/site_paths.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cctype>
#include <set>
#include <string>

#include "loading/load.h"
#include "store/current_store.h"
#include "support/fixture.h"
#include "views/store_lookup.h"

namespace tavrel::test {
namespace {

struct FileNameCase {
  const char* name;
  size_t nth;
  const char* file;
};

// Chinese stays readable; what a file system, a URL or a case-blind disk would take otherwise is
// written as _XX; the n-th namesake is told apart.
TEST(PageFileName, keeps_chinese_and_escapes_what_a_file_system_or_url_would_take) {
  const FileNameCase cases[] = {
      {"邪恶恶鬼", 1, "邪恶恶鬼.html"},
      {"邪恶恶鬼", 2, "邪恶恶鬼~2.html"},
      {"HP回复丹", 1, "_48_50回复丹.html"},
      {"hp回复丹", 1, "hp回复丹.html"},
      {"", 1, "_.html"},
      {"", 3, "_~3.html"},
      {"a/b\\c", 1, "a_2Fb_5Cc.html"},
      {"..", 1, "_2E_2E.html"},
      {"1.5倍 经验", 1, "1_2E5倍_20经验.html"},
      {"a_b~2", 1, "a_5Fb_7E2.html"},
      {"50%?#<>\"|*:", 1, "50_25_3F_23_3C_3E_22_7C_2A_3A.html"},
      {"con", 1, "con_.html"},
      {"lpt1", 1, "lpt1_.html"},
      {"icon", 1, "icon.html"},
      {"(改)+1,=@!", 1, "(改)+1,=@!.html"},
  };
  for (const FileNameCase& c : cases) EXPECT_EQ(PageFileName(c.name, c.nth), c.file) << c.name << " #" << c.nth;
}

// Names that differ give files that differ, even on a file system blind to ASCII case.
TEST(PageFileName, different_names_never_share_a_file) {
  const std::vector<std::string> names = {"hp药", "HP药", "Hp药", "_48p药", "h_70药", "药~2", "药",
                                          "",     "_",    "a.b",  "a_2Eb",  "con",    "con_"};
  std::set<std::string> seen;
  for (const std::string& name : names) {
    for (size_t nth = 1; nth <= 2; ++nth) {
      std::string file = PageFileName(name, nth);
      std::transform(file.begin(), file.end(), file.begin(), [](unsigned char c) { return std::tolower(c); });
      EXPECT_TRUE(seen.insert(file).second) << name << " #" << nth << " gives " << file << " again";
    }
  }
}

// A very long name is cut on a character and given a hash: the file name stays short, and two
// long names that begin alike still differ.
TEST(PageFileName, long_names_are_cut_on_a_character_and_told_apart) {
  std::string a;
  for (int i = 0; i < 200; ++i) a += "龙";
  const std::string b = a + "甲";
  const std::string fileA = PageFileName(a, 1);
  const std::string fileB = PageFileName(b, 1);
  EXPECT_LE(fileA.size(), 220u);
  EXPECT_NE(fileA, fileB);
  EXPECT_EQ(fileA.rfind(".html"), fileA.size() - 5);
  EXPECT_EQ(fileA.substr(0, 3), "龙");
  // Cut between characters: what stands before the hash is whole characters.
  const size_t hash = fileA.find("~h");
  ASSERT_NE(hash, std::string::npos);
  EXPECT_EQ(hash % 3, 0u);
  // Upper-case ASCII (written three bytes each) is cut likewise.
  EXPECT_LE(PageFileName(std::string(300, 'A'), 1).size(), 220u);
}

TEST(UrlPath, keeps_utf8_and_encodes_ascii_a_url_reads_otherwise) {
  EXPECT_EQ(UrlPath("item/回复丹.html"), "item/回复丹.html");
  EXPECT_EQ(UrlPath("item/a b%c.html"), "item/a%20b%25c.html");
  EXPECT_EQ(UrlPath("item/(改)+1.html"), "item/%28改%29%2B1.html");
  EXPECT_EQ(UrlPath("drop/-2.html"), "drop/-2.html");
}

// The store of a small data set: two characters of one name, a lucky bag, an item written with
// capitals that a drop table names lowered.
class SitePathsTest : public ::testing::Test {
 protected:
  void Load(const std::string& players) {
    folder_.Write("Players.txt", players);
    folder_.Write("DROPITEM.TXT", "drop = 1, hp藥水, 10, 無此物, 5\n");
    folder_.Write("item.txt",
                  "[item]\ncode = HP藥水\ntype = itemTypeItem\n"
                  "[item]\ncode = 布袋\ntype = itemTypeItem,itemTypeLetto\nuse_magic_id = 1\n");
    LoadGameData(folder_.Root());
  }
  DataFolder folder_;
};

TEST_F(SitePathsTest, each_record_has_a_page_namesakes_in_order) {
  Load("[character]\ncode = 狼\ndrop = 1\n[character]\ncode = 熊\n[character]\ncode = 狼\n");
  const SitePaths paths(CurrentStore());
  EXPECT_EQ(paths.Character(0), "character/狼.html");
  EXPECT_EQ(paths.Character(1), "character/熊.html");
  EXPECT_EQ(paths.Character(2), "character/狼~2.html");
  EXPECT_EQ(paths.CharacterNamed(Gbk("狼")), "character/狼.html");
  EXPECT_EQ(paths.CharacterNamed(Gbk("虎")), std::nullopt);
  EXPECT_EQ(paths.Item(0), "item/_48_50药水.html");
  EXPECT_EQ(paths.Bag(0), "bag/布袋.html");
  EXPECT_EQ(paths.BagNamed(Gbk("布袋")), "bag/布袋.html");
  EXPECT_EQ(SitePaths::DropTable(-2), "drop/-2.html");
  // A drop row names its item as the drop table stores it (ASCII capitals lowered); a row naming
  // no item has no page.
  EXPECT_EQ(paths.ItemAsDropped(Gbk("hp药水")), "item/_48_50药水.html");
  EXPECT_EQ(paths.ItemAsDropped(Gbk("无此物")), std::nullopt);
}

// A player's link survives a patch: records added, removed or changed elsewhere leave a page
// where it was.
TEST_F(SitePathsTest, a_page_keeps_its_path_when_other_records_change) {
  Load("[character]\ncode = 狼\n[character]\ncode = 熊\nlevel = 1\n[character]\ncode = 狼\n");
  const SitePaths before(CurrentStore());
  const std::vector<std::string> old = {before.Character(0), before.Character(1), before.Character(2)};
  Load(
      "[character]\ncode = 虎\n[character]\ncode = 狼\n[character]\ncode = 熊\nlevel = 9\n"
      "[character]\ncode = 豹\n[character]\ncode = 狼\n");
  const SitePaths after(CurrentStore());
  EXPECT_EQ(after.Character(1), old[0]);
  EXPECT_EQ(after.Character(2), old[1]);
  EXPECT_EQ(after.Character(4), old[2]);
}

// The site finds a drop row's item as the window does, over every row of the shipped sample.
TEST(SitePathsSample, a_drop_rows_item_is_the_one_the_window_shows) {
  LoadGameData(TAVREL_SAMPLE_DIR);
  const SitePaths paths(CurrentStore());
  size_t rows = 0;
  for (const auto& [id, table] : g_dropTables) {
    for (const DropEntry& entry : table.entries) {
      const ItemStruct* shown = FindItemAsDropped(CurrentStore(), entry.name);
      const std::optional<size_t> position = paths.ItemPositionAsDropped(entry.name);
      ASSERT_EQ(shown != nullptr, position.has_value()) << Utf8(entry.name);
      if (shown != nullptr) {
        EXPECT_EQ(&g_items[*position], shown) << Utf8(entry.name);
      }
      ++rows;
    }
  }
  EXPECT_GT(rows, 500u);
}

}  // namespace
}  // namespace tavrel::test
