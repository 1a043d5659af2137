// The web site written from a small data set: what each page shows and links, and how the folder
// is put in place (whole, or not at all).
#include "publish/site_writer.h"

#include <gtest/gtest.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <map>
#include <sstream>
#include <string>
#include <vector>

#include "loading/load.h"
#include "publish/export_folder.h"
#include "publish/folder_lock.h"
#include "publish/site_data.h"
#include "publish/site_lists.h"
#include "publish/site_pages.h"
#include "store/store.h"
#include "support/bag_chain.h"
#include "support/fixture.h"
#include "support/small_stack.h"

namespace tavrel::test {
namespace {

namespace fs = std::filesystem;

size_t HtmlFilesUnder(const fs::path& root) {
  size_t count = 0;
  for (const auto& entry : fs::recursive_directory_iterator(root)) count += entry.path().extension() == ".html";
  return count;
}

// A bandit who drops a sword and a bag, the bag holding a potion and a bag that holds the first
// bag again; a name with markup in it; a drop row naming no item.
class SiteWriterTest : public ::testing::Test {
 protected:
  SiteWriterTest() {
    folder_.Write("Players.h", "#define role_山賊\t7\n");
    folder_.Write("stage.h", "#define city_洛陽\t3\n");
    folder_.Write("monstermap.txt", "3 7\n");
    folder_.Write("Players.txt",
                  "[character]\ncode = 山賊\nname = role_山賊\nsex = sexMALE\nlevel = 12\ndrop = 10\n"
                  "[character]\ncode = <b>&\"賊\"\nlevel = 3\ndrop = 20\n");
    folder_.Write("DROPITEM.TXT",
                  "drop = 10, 鐵劍, 300, 錦囊, 5, 無此物, 1\n"
                  "drop = 20, 錦囊, 7\n"
                  "drop = 30, 藥水, 40, 寶箱, 2\n"
                  "drop = 31, 錦囊, 9\n");
    folder_.Write("item.txt",
                  "[item]\ncode = 鐵劍\ntype = itemTypeWeapon,itemTypeSword\nhelp_string = 鋒利的鐵劍。\n"
                  "[item]\ncode = 藥水\ntype = itemTypeItem\n"
                  "[item]\ncode = 錦囊\ntype = itemTypeItem,itemTypeLetto\nuse_magic_id = 30\n"
                  "[item]\ncode = 寶箱\ntype = itemTypeItem,itemTypeLetto\nuse_magic_id = 31\n");
    LoadGameData(folder_.Root());
  }

  fs::path Out() const { return folder_.Root() / "out" / "site"; }
  std::string Page(const std::string& path) const { return ReadWholeFile(Out() / fs::path(path)); }

  DataFolder folder_;
};

TEST_F(SiteWriterTest, writes_a_page_per_record_an_index_and_the_shared_files) {
  const SiteResult result = WriteSite(CurrentStore(), Out(), {});
  ASSERT_FALSE(result.failure) << result.failure->Text();
  // 2 characters, 4 items, 2 bags, 4 drop tables, the index, and a list page of each list: the
  // characters, the items of two kinds, the bags, the drop tables.
  EXPECT_EQ(result.summary.pages, 18u);
  EXPECT_EQ(HtmlFilesUnder(Out()), 18u);
  for (const char* file : {"index.html",
                           "site.css",
                           "site.js",
                           "search/index.js",
                           "list/characters-1.html",
                           "list/bags-1.html",
                           "list/drops-1.html",
                           "data.json",
                           ".tavrel-site",
                           ".nojekyll",
                           "favicon.ico",
                           "data/characters-1.json",
                           "data/items-1.json",
                           "data/bags-1.json",
                           "data/drop_tables-1.json",
                           "data/search.json",
                           "character/山贼.html",
                           "item/铁剑.html",
                           "bag/锦囊.html",
                           "drop/10.html"}) {
    EXPECT_TRUE(fs::is_regular_file(Out() / fs::path(file))) << file;
  }
  uint64_t bytes = 0;
  for (const auto& entry : fs::recursive_directory_iterator(Out())) {
    if (entry.is_regular_file()) bytes += entry.file_size();
  }
  EXPECT_EQ(result.summary.bytes, bytes);
  EXPECT_EQ(PartialFoldersBeside(Out()), 0);
}

// The character page in the window's words, its drop rows linked to their items, a row naming no
// item left unlinked.
TEST_F(SiteWriterTest, a_character_page_shows_what_the_window_shows) {
  ASSERT_FALSE(WriteSite(CurrentStore(), Out(), {}).failure);
  const std::string page = Page("character/山贼.html");
  EXPECT_NE(page.find("<html lang=\"zh-CN\">"), std::string::npos);
  EXPECT_NE(page.find("<title>山贼 · 角色 - 掉落资料库</title>"), std::string::npos);
  EXPECT_NE(page.find("<dt>性别<dd>男\n"), std::string::npos) << page;
  EXPECT_NE(page.find("<dt>等级<dd>12\n"), std::string::npos) << page;
  EXPECT_NE(page.find("<li><span class=\"k\">3 洛阳</span>\n"), std::string::npos) << page;
  EXPECT_NE(page.find("<a href=\"../drop/10.html\">10</a>"), std::string::npos);
  EXPECT_NE(page.find("<tr><td><a href=\"../item/铁剑.html\">铁剑</a><td>300\n"), std::string::npos) << page;
  EXPECT_NE(page.find("<tr><td><span class=\"missing\""), std::string::npos);
  EXPECT_EQ(page.find("href=\"../item/无此物"), std::string::npos);
  EXPECT_NE(page.find("data/Players.txt 第 1 行"), std::string::npos);
  // The drops first, then the fields.
  EXPECT_LT(page.find("<h2>掉落信息</h2>"), page.find("<h2>基本信息</h2>"));
}

// Markup in a name is text on every page, never markup.
TEST_F(SiteWriterTest, a_name_with_markup_is_escaped) {
  ASSERT_FALSE(WriteSite(CurrentStore(), Out(), {}).failure);
  const std::string page = Page("character/_3Cb_3E_26_22贼_22.html");
  EXPECT_NE(page.find("<h1>&lt;b&gt;&amp;&quot;贼&quot;</h1>"), std::string::npos) << page;
  EXPECT_EQ(page.find("<b>"), std::string::npos);
  const std::string index = Page("index.html");
  EXPECT_NE(index.find("href=\"character/_3Cb_3E_26_22贼_22.html\">&lt;b&gt;&amp;&quot;贼&quot;</a>"),
            std::string::npos);
  EXPECT_EQ(index.find("<b>&"), std::string::npos);
}

// An item page: who drops it, the bags that hold it (each linked to its page, which says who gives
// that bag), and through bags at any depth how many characters and bags lead to it with the
// shortest chains; a bag met again on its own path does not lead to itself.
TEST_F(SiteWriterTest, an_item_page_lists_its_direct_sources_and_sums_up_the_bags) {
  ASSERT_FALSE(WriteSite(CurrentStore(), Out(), {}).failure);
  const std::string potion = Page("item/药水.html");
  EXPECT_NE(potion.find("<p class=\"kind\">物品 · 物品</p>"), std::string::npos) << potion;
  // 药水 in 锦囊 (table 30), 锦囊 dropped by both characters and held by 宝箱, which 锦囊 holds.
  EXPECT_NE(potion.find("<h2>掉落福袋</h2>\n<ul class=\"bags\">\n<li><a href=\"../bag/锦囊.html\">锦囊</a> · <span "
                        "class=\"k\">掉落表 <a "
                        "href=\"../drop/30.html\">30</a></span> · <span class=\"k\">概率 40</span>\n</ul>"),
            std::string::npos)
      << potion;
  EXPECT_NE(potion.find("<p>经由福袋（任意层数）共有 2 个角色、2 个福袋可以得到它。最短的几条途径：</p>"),
            std::string::npos)
      << potion;
  EXPECT_NE(potion.find("<li>角色 <a href=\"../character/山贼.html\">山贼</a> → 福袋 <a "
                        "href=\"../bag/锦囊.html\">锦囊</a> → 本物品\n"),
            std::string::npos)
      << potion;
  EXPECT_EQ(potion.find("<h2>掉落角色</h2>"), std::string::npos);
  const std::string sword = Page("item/铁剑.html");
  EXPECT_NE(
      sword.find("<h2>掉落角色</h2>\n<ul>\n<li><a href=\"../character/山贼.html\">山贼</a> · <span class=\"k\">掉落表"),
      std::string::npos)
      << sword;
  EXPECT_EQ(sword.find("<h2>掉落福袋</h2>"), std::string::npos);
  // A bag's item page leads to what the bag holds; the bag page leads back and says who gives it.
  EXPECT_NE(Page("item/锦囊.html").find("<a href=\"../bag/锦囊.html\">福袋里有什么</a>"), std::string::npos);
  const std::string bagPage = Page("bag/锦囊.html");
  EXPECT_NE(bagPage.find("<a href=\"../item/锦囊.html\">物品属性和来源</a>"), std::string::npos);
  EXPECT_NE(bagPage.find("<a href=\"../item/宝箱.html\">宝箱</a><td>2"), std::string::npos) << bagPage;
  EXPECT_NE(
      bagPage.find(
          "<li><a href=\"../bag/宝箱.html\">宝箱</a> · <span class=\"k\">掉落表 <a href=\"../drop/31.html\">31</a>"),
      std::string::npos)
      << bagPage;
  // 宝箱 leads to 锦囊 only through 锦囊 itself: no chain and no character of it through itself.
  EXPECT_NE(bagPage.find("共有 0 个角色、1 个福袋可以得到它。没有角色掉落这些福袋。"), std::string::npos) << bagPage;
  EXPECT_NE(
      bagPage.find(
          "<h2>掉落角色</h2>\n<ul>\n<li><a href=\"../character/山贼.html\">山贼</a> · <span class=\"k\">掉落表 <a "
          "href=\"../drop/10.html\">10</a></span> · <span class=\"k\">概率 5</span> · 出现地点 <span class=\"k\">3 "
          "洛阳</span>\n<li><a "
          "href=\"../character/_3Cb_3E_26_22贼_22.html\">"),
      std::string::npos)
      << bagPage;
}

TEST_F(SiteWriterTest, a_drop_table_page_lists_its_entries_and_who_uses_it) {
  ASSERT_FALSE(WriteSite(CurrentStore(), Out(), {}).failure);
  const std::string table = Page("drop/30.html");
  EXPECT_NE(table.find("<a href=\"../item/药水.html\">药水</a><td>40"), std::string::npos) << table;
  EXPECT_NE(table.find("<li><a href=\"../bag/锦囊.html\">锦囊</a>"), std::string::npos) << table;
  EXPECT_NE(table.find("没有角色用这个掉落表"), std::string::npos);
  EXPECT_NE(Page("drop/20.html").find("<li><a href=\"../character/_3Cb_3E_26_22贼_22.html\">"), std::string::npos);
}

TEST_F(SiteWriterTest, the_index_lists_every_kind_and_loads_the_search) {
  SiteOptions options;
  options.titleUtf8 = "风云服务器";
  ASSERT_FALSE(WriteSite(CurrentStore(), Out(), options).failure);
  const std::string index = Page("index.html");
  EXPECT_NE(index.find("<title>风云服务器</title>"), std::string::npos);
  EXPECT_NE(index.find("<script src=\"site.js\" defer></script>"), std::string::npos);
  EXPECT_NE(index.find("<h2><a href=\"list/characters-1.html\">全部角色</a> <span class=\"count\">2</span></h2>"),
            std::string::npos)
      << index;
  EXPECT_NE(index.find(">短兵</a> <span class=\"count\">1</span>"), std::string::npos) << index;
  EXPECT_NE(index.find(">物品</a> <span class=\"count\">3</span>"), std::string::npos) << index;
  EXPECT_NE(Page("list/drops-1.html").find("<a href=\"../drop/31.html\">掉落表 31</a>"), std::string::npos);
  // Every page has the search box, which asks the index.
  EXPECT_NE(index.find("<form id=\"finder\" action=\"index.html\" role=\"search\">"), std::string::npos);
  EXPECT_NE(Page("item/铁剑.html").find("<script src=\"../site.js\" defer></script>"), std::string::npos);
  // The search's index knows the shards and the traditional forms; a shard each name with a
  // character of its first character's bucket, or a letter its characters' readings start with.
  const std::string search = ReadWholeFile(Out() / "search/index.js");
  EXPECT_EQ(search.rfind("TAVREL_SEARCH_LOADED(\"index\",{\"kinds\":[\"角色\",\"物品\",\"福袋\"]", 0), 0u) << search;
  EXPECT_NE(search.find("\"賊\":\"贼\""), std::string::npos);
  const std::string zei = ReadWholeFile(Out() / ("search/c-" + std::to_string(0x8D3C % kSearchBuckets) + ".js"));
  EXPECT_NE(zei.find("[\"山贼\",0]"), std::string::npos) << zei;
  EXPECT_NE(zei.find("[\"<b>&\\\"贼\\\"\",0,\"_3Cb_3E_26_22贼_22.html\"]"), std::string::npos) << zei;
  EXPECT_NE(zei.find("\"贼\":\"zei\""), std::string::npos);
  EXPECT_EQ(zei.find("铁剑"), std::string::npos);
  for (const char* shard : {"l-s", "l-z"}) {
    EXPECT_NE(ReadWholeFile(Out() / "search" / (std::string(shard) + ".js")).find("[\"山贼\",0]"), std::string::npos)
        << shard;
  }
  EXPECT_NE(ReadWholeFile(Out() / "search/l-b.js").find("_3Cb_3E"), std::string::npos);
  EXPECT_NE(ReadWholeFile(Out() / "search/o-3c.js").find("_3Cb_3E"), std::string::npos);
  EXPECT_EQ(ReadWholeFile(Out() / "search/l-b.js").find("山贼"), std::string::npos);
  const std::string data = ReadWholeFile(Out() / "data.json");
  EXPECT_EQ(data.rfind("{\"title\":\"风云服务器\",\"fields\":{\"character\":{\"keys\":[", 0), 0u)
      << data.substr(0, 200);
  EXPECT_NE(data.find("\"files\":{\"characters\":[\"data/characters-1.json\"],\"items\":[\"data/items-1.json\"],"
                      "\"bags\":[\"data/bags-1.json\"],\"drop_tables\":[\"data/drop_tables-1.json\"],"
                      "\"search\":[\"data/search.json\"]}}"),
            std::string::npos)
      << data;
  EXPECT_NE(ReadWholeFile(Out() / "data/drop_tables-1.json").find("[\"无此物\",1,null]"), std::string::npos);
}

// Every page says what it is to a search engine, and shows the program's icon.
TEST_F(SiteWriterTest, every_page_has_a_description_and_the_icon) {
  ASSERT_FALSE(WriteSite(CurrentStore(), Out(), {}).failure);
  for (const auto& entry : fs::recursive_directory_iterator(Out())) {
    if (entry.path().extension() != ".html") continue;
    const std::string page = ReadWholeFile(entry.path());
    const bool index = entry.path().parent_path() == Out();
    EXPECT_NE(page.find("<meta name=\"description\" content=\""), std::string::npos) << entry.path();
    EXPECT_NE(
        page.find(index ? "<link rel=\"icon\" href=\"favicon.ico\">" : "<link rel=\"icon\" href=\"../favicon.ico\">"),
        std::string::npos)
        << entry.path();
  }
  EXPECT_NE(Page("character/山贼.html").find("content=\"角色山贼的属性"), std::string::npos);
  const std::string icon = ReadWholeFile(Out() / "favicon.ico");
  ASSERT_GE(icon.size(), 6u);
  EXPECT_EQ(icon.substr(0, 6), std::string("\0\0\1\0\3\0", 6));  // an icon file of three images
}

// The records split into files of at most the given size, each record whole in one file, and
// the files, joined, the records written into one.
TEST_F(SiteWriterTest, the_records_split_into_files_of_a_bounded_size) {
  const SitePaths paths(CurrentStore());
  const std::vector<SiteFile> whole = SiteDataFiles(paths, "t", "{}");
  const std::vector<SiteFile> split = SiteDataFiles(paths, "t", "{}", 100);
  auto records = [](const std::vector<SiteFile>& files, const std::string& kind) {
    std::string joined;
    size_t count = 0;
    for (const SiteFile& file : files) {
      if (file.path.rfind("data/" + kind + "-", 0) != 0) continue;
      EXPECT_EQ(file.path, "data/" + kind + "-" + std::to_string(++count) + ".json");
      EXPECT_EQ(file.content.front(), '[');
      EXPECT_EQ(file.content.substr(file.content.size() - 2), "]\n");
      const std::string inner = file.content.substr(1, file.content.size() - 3);
      if (!joined.empty() && !inner.empty()) joined += ',';
      joined += inner;
    }
    return std::make_pair(count, joined);
  };
  for (const char* kind : {"characters", "items", "bags", "drop_tables"}) {
    const auto [wholeFiles, wholeRecords] = records(whole, kind);
    const auto [splitFiles, splitRecords] = records(split, kind);
    EXPECT_EQ(wholeFiles, 1u) << kind;
    EXPECT_EQ(splitRecords, wholeRecords) << kind;
    EXPECT_GT(splitFiles, 1u) << kind;
    EXPECT_NE(split[0].content.find("\"" + std::string(kind) + "\":[\"data/" + kind + "-1.json\",\"data/" + kind +
                                    "-2.json\""),
              std::string::npos)
        << split[0].content;
  }
  for (const SiteFile& file : split) {
    // Over the bound only when one record alone is longer.
    if (file.path.rfind("data/", 0) == 0 && file.content.size() > 100) {
      EXPECT_EQ(file.content.find("},{"), std::string::npos) << file.path;
    }
  }
}

// Every file of the site and its modification time.
std::map<std::string, fs::file_time_type> Times(const fs::path& root) {
  std::map<std::string, fs::file_time_type> times;
  for (const auto& entry : fs::recursive_directory_iterator(root)) {
    if (entry.is_regular_file())
      times[entry.path().lexically_relative(root).generic_string()] = entry.last_write_time();
  }
  return times;
}

std::vector<std::string> Touched(const std::map<std::string, fs::file_time_type>& before,
                                 const std::map<std::string, fs::file_time_type>& after) {
  std::vector<std::string> touched;
  for (const auto& [path, time] : after) {
    const auto old = before.find(path);
    if (old == before.end() || old->second != time) touched.push_back(path);
  }
  for (const auto& [path, time] : before) {
    if (!after.contains(path)) touched.push_back("-" + path);
  }
  return touched;
}

// Patch day: the same data again touches no file; one character's level changed touches its page
// and the records' file that holds it; a character gone takes its page and changes what listed it.
TEST_F(SiteWriterTest, writing_again_touches_only_the_files_whose_content_changed) {
  const SiteResult first = WriteSite(CurrentStore(), Out(), {});
  ASSERT_FALSE(first.failure);
  EXPECT_EQ(first.summary.added, first.summary.files);
  const auto written = Times(Out());
  const SiteResult again = WriteSite(CurrentStore(), Out(), {});
  ASSERT_FALSE(again.failure);
  EXPECT_EQ(
      (std::vector<size_t>{again.summary.added, again.summary.changed, again.summary.removed, again.summary.kept}),
      (std::vector<size_t>{0, 0, 0, first.summary.files}));
  EXPECT_EQ(Touched(written, Times(Out())), std::vector<std::string>{});

  folder_.Write("Players.txt",
                "[character]\ncode = 山賊\nname = role_山賊\nsex = sexMALE\nlevel = 13\ndrop = 10\n"
                "[character]\ncode = <b>&\"賊\"\nlevel = 3\ndrop = 20\n");
  LoadGameData(folder_.Root());
  const SiteResult level = WriteSite(CurrentStore(), Out(), {});
  ASSERT_FALSE(level.failure);
  EXPECT_EQ(level.summary.changed, 2u);
  EXPECT_EQ(level.summary.kept, first.summary.files - 2);
  const auto afterLevel = Times(Out());
  EXPECT_EQ(Touched(written, afterLevel), (std::vector<std::string>{"character/山贼.html", "data/characters-1.json"}));

  folder_.Write("Players.txt", "[character]\ncode = 山賊\nname = role_山賊\nsex = sexMALE\nlevel = 13\ndrop = 10\n");
  LoadGameData(folder_.Root());
  const SiteResult gone = WriteSite(CurrentStore(), Out(), {});
  ASSERT_FALSE(gone.failure);
  EXPECT_FALSE(fs::exists(Out() / "character/_3Cb_3E_26_22贼_22.html"));
  const std::vector<std::string> touched = Touched(afterLevel, Times(Out()));
  // Its page, and the search's shards of its ASCII signs, which no other name needs.
  std::vector<std::string> removed;
  for (const std::string& path : touched) {
    if (path[0] == '-') removed.push_back(path);
  }
  EXPECT_EQ(removed, (std::vector<std::string>{"-character/_3Cb_3E_26_22贼_22.html", "-search/o-22.js",
                                               "-search/o-26.js", "-search/o-3c.js", "-search/o-3e.js"}));
  EXPECT_EQ(gone.summary.removed, removed.size());
  EXPECT_NE(std::find(touched.begin(), touched.end(), "-character/_3Cb_3E_26_22贼_22.html"), touched.end());
  EXPECT_NE(std::find(touched.begin(), touched.end(), "list/characters-1.html"), touched.end());
  EXPECT_NE(std::find(touched.begin(), touched.end(), "drop/20.html"), touched.end());
  // The item pages that do not name it are as they were.
  EXPECT_EQ(std::find(touched.begin(), touched.end(), "item/铁剑.html"), touched.end());
  EXPECT_EQ(touched.size(), gone.summary.changed + gone.summary.removed + gone.summary.added);
}

TEST_F(SiteWriterTest, progress_runs_from_nothing_to_every_page) {
  std::vector<std::pair<size_t, size_t>> told;
  SiteOptions options;
  options.progress = [&](size_t done, size_t total) {
    told.emplace_back(done, total);
    return true;
  };
  ASSERT_FALSE(WriteSite(CurrentStore(), Out(), options).failure);
  ASSERT_GE(told.size(), 2u);
  EXPECT_EQ(told.front(), std::make_pair(size_t{0}, size_t{18}));
  EXPECT_EQ(told.back(), std::make_pair(size_t{18}, size_t{18}));
  for (size_t i = 1; i < told.size(); ++i) EXPECT_LE(told[i - 1].first, told[i].first);
}

// Stopped part way, nothing is put in place and nothing is left beside it.
TEST_F(SiteWriterTest, a_stop_leaves_the_folder_as_it_was) {
  for (bool existed : {false, true}) {
    if (existed) {
      ASSERT_FALSE(WriteSite(CurrentStore(), Out(), {}).failure);
    }
    const std::string before = existed ? Page("index.html") : std::string();
    SiteOptions options;
    options.titleUtf8 = "新";
    options.progress = [](size_t, size_t) { return false; };
    const SiteResult result = WriteSite(CurrentStore(), Out(), options);
    EXPECT_TRUE(result.stopped);
    ASSERT_TRUE(result.failure);
    EXPECT_NE(result.failure->Text().find("stopped"), std::string::npos);
    EXPECT_EQ(fs::exists(Out()), existed);
    if (existed) {
      EXPECT_EQ(Page("index.html"), before);
    }
    EXPECT_EQ(PartialFoldersBeside(Out()), 0);
  }
}

// A site written again replaces the old one whole: a record gone is a page gone.
TEST_F(SiteWriterTest, writing_again_replaces_the_old_site_whole) {
  ASSERT_FALSE(WriteSite(CurrentStore(), Out(), {}).failure);
  ASSERT_TRUE(fs::exists(Out() / "character" / "山贼.html"));
  folder_.Write("Players.txt", "[character]\ncode = 張角\ndrop = 10\n");
  LoadGameData(folder_.Root());
  const SiteResult result = WriteSite(CurrentStore(), Out(), {});
  ASSERT_FALSE(result.failure) << result.failure->Text();
  EXPECT_FALSE(fs::exists(Out() / "character" / "山贼.html"));
  EXPECT_TRUE(fs::exists(Out() / "character" / "张角.html"));
  EXPECT_EQ(PartialFoldersBeside(Out()), 0);
  EXPECT_EQ(std::distance(fs::directory_iterator(Out().parent_path()), fs::directory_iterator()), 1);
}

// A folder of somebody else's files is refused, unless asked: then the site goes in beside them.
TEST_F(SiteWriterTest, a_folder_of_other_files_needs_force) {
  fs::create_directories(Out());
  std::ofstream(Out() / "notes.txt") << "mine";
  const SiteResult refused = WriteSite(CurrentStore(), Out(), {});
  ASSERT_TRUE(refused.failure);
  EXPECT_TRUE(refused.foreignFolder);
  EXPECT_NE(refused.failure->Text().find("holds other files"), std::string::npos) << refused.failure->Text();
  EXPECT_FALSE(fs::exists(Out() / "index.html"));
  SiteOptions force;
  force.force = true;
  const SiteResult forced = WriteSite(CurrentStore(), Out(), force);
  ASSERT_FALSE(forced.failure) << forced.failure->Text();
  EXPECT_EQ(ReadWholeFile(Out() / "notes.txt"), "mine");
  EXPECT_TRUE(fs::exists(Out() / "index.html"));
  EXPECT_EQ(PartialFoldersBeside(Out()), 0);
  // Now it holds a site: the next write needs no force and keeps nothing but the site.
  EXPECT_FALSE(WriteSite(CurrentStore(), Out(), {}).failure);
  EXPECT_FALSE(fs::exists(Out() / "notes.txt"));
}

// A person moves the old site aside and puts a folder of their own at OUT while the site is being
// written (here: as the last page is told): the site is not put in place, their folder and the
// old site are left as they are, nothing is left beside OUT. The same when OUT was not there at
// the start.
TEST_F(SiteWriterTest, a_folder_put_at_out_while_writing_is_left_as_it_is) {
  for (const bool siteBefore : {true, false}) {
    fs::remove_all(Out().parent_path());
    if (siteBefore) {
      ASSERT_FALSE(WriteSite(CurrentStore(), Out(), {}).failure);
    }
    const fs::path moved = folder_.Root() / "moved";
    fs::remove_all(moved);
    bool swapped = false;
    SiteOptions options;
    options.progress = [&](size_t done, size_t total) {
      if (done == total && !swapped) {
        swapped = true;
        if (siteBefore) fs::rename(Out(), moved);
        fs::create_directories(Out());
        std::ofstream(Out() / "notes.txt") << "mine";
      }
      return true;
    };
    const SiteResult result = WriteSite(CurrentStore(), Out(), options);
    ASSERT_TRUE(swapped);
    ASSERT_TRUE(result.failure) << siteBefore;
    EXPECT_EQ(result.failure->kind, WriteProblem::Kind::Replaced) << result.failure->Text();
    EXPECT_NE(result.failure->Text().find("was replaced while the site was written"), std::string::npos);
    EXPECT_EQ(ReadWholeFile(Out() / "notes.txt"), "mine");
    EXPECT_EQ(std::distance(fs::directory_iterator(Out()), fs::directory_iterator()), 1);
    if (siteBefore) {
      EXPECT_TRUE(fs::exists(moved / kSiteMarkerFile));
    }
    EXPECT_EQ(PartialFoldersBeside(Out()), 0);
    EXPECT_FALSE(fs::exists(FolderLock::FileOf(Out())));
  }
}

// One writer at a time: while another holds OUT's lock, an export is refused and writes nothing;
// once it is let go, the export goes ahead and takes its lock file with it. A lock file that a
// killed writer left behind holds nothing up.
TEST_F(SiteWriterTest, a_second_writer_is_refused_while_one_writes) {
  fs::create_directories(Out().parent_path());
  {
    WriteProblem problem;
    const std::optional<FolderLock> other = FolderLock::Take(Out(), problem);
    ASSERT_TRUE(other) << problem.Text();
    const SiteResult busy = WriteSite(CurrentStore(), Out(), {});
    ASSERT_TRUE(busy.failure);
    EXPECT_EQ(busy.failure->Text(), "another export is writing into " + Out().string() + " now: nothing was written");
    EXPECT_FALSE(fs::exists(Out()));
    EXPECT_EQ(PartialFoldersBeside(Out()), 0);
    const std::optional<WriteProblem> tables = WriteFolderWhole(Out(), {{"a.csv", "1"}});
    ASSERT_TRUE(tables);
    EXPECT_EQ(tables->kind, WriteProblem::Kind::Busy);
  }
  EXPECT_FALSE(fs::exists(FolderLock::FileOf(Out())));
  std::ofstream(FolderLock::FileOf(Out())) << "";  // as a kill -9 leaves it
  const SiteResult result = WriteSite(CurrentStore(), Out(), {});
  ASSERT_FALSE(result.failure) << result.failure->Text();
  EXPECT_TRUE(fs::exists(Out() / "index.html"));
  EXPECT_FALSE(fs::exists(FolderLock::FileOf(Out())));
}

// What an export left unfinished beside OUT (its process gone) goes at the next export into OUT;
// a folder another export is writing now, and a folder of that name that no export made, stay.
TEST_F(SiteWriterTest, unfinished_folders_of_a_process_gone_go_at_the_next_export) {
  fs::create_directories(Out().parent_path());
  const auto unfinished = [&](const std::string& suffix, const std::string& writer) {
    const fs::path folder = Out().string() + ".partial-" + suffix;
    fs::create_directories(folder / "item");
    std::ofstream(folder / "item" / "x.html") << "half";
    if (!writer.empty()) std::ofstream(folder / kUnfinishedMarkerFile) << writer << "\n";
    return folder;
  };
  // A process that has ended: a child that exits at once.
  const pid_t child = fork();
  if (child == 0) _exit(0);
  ASSERT_GT(child, 0);
  waitpid(child, nullptr, 0);
  const fs::path gone = unfinished("1", std::to_string(child));
  const fs::path running = unfinished("2", std::to_string(getpid()));
  const fs::path mine = unfinished("3", "");
  const fs::path otherName = folder_.Root() / "out" / "other.partial-4";
  fs::rename(unfinished("4", std::to_string(child)), otherName);
  ASSERT_FALSE(WriteSite(CurrentStore(), Out(), {}).failure);
  EXPECT_FALSE(fs::exists(gone));
  EXPECT_TRUE(fs::exists(running / "item" / "x.html"));
  EXPECT_TRUE(fs::exists(mine / "item" / "x.html"));
  EXPECT_TRUE(fs::exists(otherName / "item" / "x.html"));
  EXPECT_FALSE(fs::exists(Out() / kUnfinishedMarkerFile));
}

TEST_F(SiteWriterTest, an_empty_folder_is_filled) {
  fs::create_directories(Out());
  ASSERT_FALSE(WriteSite(CurrentStore(), Out(), {}).failure);
  EXPECT_TRUE(fs::exists(Out() / "index.html"));
}

struct BadTarget {
  const char* name;
  const char* out;  // under the test's folder unless absolute
  const char* reason;
};

class SiteBadTargetTest : public SiteWriterTest, public ::testing::WithParamInterface<BadTarget> {};

TEST_P(SiteBadTargetTest, says_why_and_writes_nothing) {
  std::ofstream(folder_.Root() / "a-file") << "keep";
  const fs::path out =
      fs::path(GetParam().out).is_absolute() ? fs::path(GetParam().out) : folder_.Root() / GetParam().out;
  const SiteResult result = WriteSite(CurrentStore(), out, {});
  ASSERT_TRUE(result.failure);
  EXPECT_NE(result.failure->Text().find(GetParam().reason), std::string::npos) << result.failure->Text();
  EXPECT_EQ(ReadWholeFile(folder_.Root() / "a-file"), "keep");
  EXPECT_EQ(PartialFoldersBeside(folder_.Root() / "a-file"), 0);
}

INSTANTIATE_TEST_SUITE_P(
    Targets, SiteBadTargetTest,
    ::testing::Values(BadTarget{"IsAFile", "a-file", "a-file is not a folder"},
                      BadTarget{"UnderAFile", "a-file/site", "cannot make the folder"},
                      BadTarget{"UnderDevFull", "/dev/full/site", "cannot make the folder"},
                      BadTarget{"ReadOnlyFileSystem", "/proc/tavrel-site", "cannot make a lock file beside"}),
    [](const ::testing::TestParamInfo<BadTarget>& instance) { return std::string(instance.param.name); });

// An item under a ring of 100,000 bags: its page is made on a 1 MB stack, its lists closed as
// they were opened, every bag of the ring counted and the one chain shown by its two ends.
TEST(SitePagesTest, an_item_page_under_a_ring_of_100000_bags_is_whole) {
  DataFolder folder;
  WriteBagChain(folder, 100000, BagShape::Ring);
  LoadGameData(folder.Root());
  const SitePaths paths(CurrentStore());
  const SourceTracer tracer(CurrentStore());
  const SourceGraph graph(CurrentStore());
  const SiteContext site{CurrentStore(), paths, tracer, graph, "t"};
  std::string page;
  RunOnSmallStack([&] { page = ItemPage(site, g_itemsByName.at(Gbk("宝石"))); });
  const auto count = [&page](std::string_view what) {
    size_t n = 0;
    for (size_t at = page.find(what); at != std::string::npos; at = page.find(what, at + 1)) ++n;
    return n;
  };
  EXPECT_GT(count("<ul"), 0u);
  EXPECT_EQ(count("<ul"), count("</ul>"));
  EXPECT_NE(page.find(">袋99999</a>"), std::string::npos);
  EXPECT_NE(page.find(">袋0</a>"), std::string::npos);
  EXPECT_NE(page.find("共有 1 个角色、100000 个福袋可以得到它。"), std::string::npos) << page;
  EXPECT_NE(page.find("……中间还有 99996 层福袋……"), std::string::npos);
  EXPECT_LT(page.size(), 4000u);
  EXPECT_TRUE(page.ends_with("</main>\n")) << page.substr(page.size() - 100);
}

// 1,500 characters: the list pages hold 1,000 names each in pinyin order, lead to each other, and
// say where each first letter begins; the index shows a few names and the counts.
TEST(SiteListTest, lists_are_pages_of_a_thousand_names_in_pinyin_order) {
  DataFolder folder;
  std::string players;
  // 張 (zhang) first in the file, 阿 (a) last: the order is the names', not the file's.
  for (int i = 0; i < 1498; ++i) players += "[character]\ncode = 張" + std::to_string(1000 + i) + "\n";
  players += "[character]\ncode = 白虎\n[character]\ncode = 阿牛\n";
  folder.Write("Players.txt", players);
  LoadGameData(folder.Root());
  const fs::path out = folder.Root() / "site";
  ASSERT_FALSE(WriteSite(CurrentStore(), out, {}).failure);
  const std::string first = ReadWholeFile(out / "list/characters-1.html");
  const std::string second = ReadWholeFile(out / "list/characters-2.html");
  EXPECT_FALSE(fs::exists(out / "list/characters-3.html"));
  const auto count = [](const std::string& page, std::string_view what) {
    size_t n = 0;
    for (size_t at = page.find(what); at != std::string::npos; at = page.find(what, at + 1)) ++n;
    return n;
  };
  EXPECT_EQ(count(first, "\n<li>") + count(first, "\n<li id="), 1000u);
  EXPECT_EQ(count(second, "\n<li>") + count(second, "\n<li id="), 500u);
  const size_t a = first.find(">阿牛</a>");
  const size_t bai = first.find(">白虎</a>");
  const size_t zhang = first.find(">张1000</a>");
  ASSERT_NE(a, std::string::npos);
  EXPECT_LT(a, bai);
  EXPECT_LT(bai, zhang);
  EXPECT_NE(second.find(">张2497</a>"), std::string::npos);
  // Next and previous pages; the first letters, each to the page and place where it begins.
  EXPECT_NE(first.find("<a href=\"../list/characters-2.html\">下一页</a>"), std::string::npos) << first.substr(0, 3000);
  EXPECT_NE(second.find("<a href=\"../list/characters-1.html\">上一页</a>"), std::string::npos);
  EXPECT_NE(
      second.find("<a href=\"../list/characters-1.html#L-A\">A</a> <a href=\"../list/characters-1.html#L-B\">B</a> "
                  "<a href=\"../list/characters-1.html#L-Z\">Z</a>"),
      std::string::npos);
  EXPECT_NE(first.find("<li id=\"L-Z\"><a href=\"../character/张1000.html\">"), std::string::npos);
  const std::string index = ReadWholeFile(out / "index.html");
  EXPECT_NE(index.find("<span class=\"count\">1500</span>"), std::string::npos);
  EXPECT_EQ(count(index, "../character/"), 0u);
  EXPECT_EQ(count(index, "href=\"character/"), kSiteIndexEntries);
  EXPECT_LT(index.size(), 8000u);
}

// What players read: an item's own words under its title, namesakes told apart in the lists by
// where they stand, a map the stage header does not name said as such.
TEST(SiteWordsTest, help_namesakes_and_unnamed_maps_read_as_players_read) {
  DataFolder folder;
  folder.Write("Players.h", "#define role_狼\t7\n");
  folder.Write("monstermap.txt", "55 7\n");
  folder.Write("Players.txt",
               "[character]\ncode = 狼\nname = role_狼\n[character]\ncode = 狼\n[character]\ncode = 虎\n");
  folder.Write("item.txt", "[item]\ncode = 劍\nhelp_string = 鋒利的劍。\n");
  LoadGameData(folder.Root());
  const fs::path out = folder.Root() / "site";
  ASSERT_FALSE(WriteSite(CurrentStore(), out, {}).failure);
  EXPECT_NE(ReadWholeFile(out / "item/剑.html").find("<p class=\"help\">锋利的剑。</p>"), std::string::npos);
  const std::string list = ReadWholeFile(out / "list/characters-1.html");
  EXPECT_NE(list.find(">狼</a> <span class=\"note\">第 1 行</span>"), std::string::npos) << list;
  EXPECT_NE(list.find(">狼</a> <span class=\"note\">第 4 行</span>"), std::string::npos) << list;
  EXPECT_NE(list.find(">虎</a>\n"), std::string::npos) << list;
  const std::string wolf = ReadWholeFile(out / "character/狼.html");
  EXPECT_NE(wolf.find("<span class=\"k\">55 （地图名不详）</span>"), std::string::npos) << wolf;
  EXPECT_EQ(wolf.find("配置有误"), std::string::npos);
}

// Bags nested `levels` deep, 山贼 dropping the first, the last holding 宝石.
class NestedSiteTest : public ::testing::Test {
 protected:
  void Nest(int levels) {
    std::string drops = "drop = 10, 袋1, 7\n";
    std::string items;
    for (int k = 1; k <= levels; ++k) {
      drops += "drop = " + std::to_string(100 + k) + ", " +
               (k == levels ? std::string("寶石") : "袋" + std::to_string(k + 1)) + ", 50\n";
      items += "[item]\ncode = 袋" + std::to_string(k) +
               "\ntype = itemTypeItem,itemTypeLetto\nuse_magic_id = " + std::to_string(100 + k) + "\n";
    }
    folder_.Write("Players.txt", "[character]\ncode = 山賊\ndrop = 10\n");
    folder_.Write("DROPITEM.TXT", drops);
    folder_.Write("item.txt", items + "[item]\ncode = 寶石\ntype = itemTypeItem\n");
    LoadGameData(folder_.Root());
    const fs::path out = folder_.Root() / ("site" + std::to_string(levels));
    EXPECT_FALSE(WriteSite(CurrentStore(), out, {}).failure);
    gem_ = ReadWholeFile(out / "item/宝石.html");
  }

  DataFolder folder_;
  std::string gem_;
};

// However deep the bags, the item's page holds the same: the bag that holds it, the counts, and
// each chain on one line with its two ends and how many levels lie between.
TEST_F(NestedSiteTest, an_item_page_does_not_grow_with_the_depth_of_the_bags) {
  Nest(12);
  const std::string shallow = gem_;
  Nest(300);
  EXPECT_NE(gem_.find("<li><a href=\"../bag/袋300.html\">袋300</a> · <span class=\"k\">掉落表 <a "
                      "href=\"../drop/400.html\">400</a>"),
            std::string::npos)
      << gem_;
  EXPECT_NE(gem_.find("共有 1 个角色、300 个福袋可以得到它。最短的途径："), std::string::npos) << gem_;
  EXPECT_NE(
      gem_.find(
          "<li>角色 <a href=\"../character/山贼.html\">山贼</a> → 福袋 <a href=\"../bag/袋1.html\">袋1</a> → "
          "福袋 <a href=\"../bag/袋2.html\">袋2</a> → <span class=\"note\">……中间还有 296 层福袋……</span> → "
          "福袋 <a href=\"../bag/袋299.html\">袋299</a> → 福袋 <a href=\"../bag/袋300.html\">袋300</a> → 本物品\n"),
      std::string::npos)
      << gem_;
  // The same page but for the numbers in it.
  EXPECT_LT(gem_.size(), shallow.size() + 40);
}

}  // namespace
}  // namespace tavrel::test
