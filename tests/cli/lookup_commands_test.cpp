// Every lookup command in text form: what it prints, what it says on standard error, its status.
#include <string>
#include <vector>

#include "cli_test_support.h"

namespace tavrel::test {
namespace {

// The load reads the repeated table 12 of the data set; the reader's line goes to standard error.
const std::string kDuplicate = "dropitem id(12) duplicate !!!\n";

// One run of the program. args leaves out --dir, which the test puts in front, and out is the
// whole of standard output, so an empty out means that not even a heading was printed.
struct LookupCase {
  std::vector<std::string> args;
  int status;
  std::string out;
  std::string err;  // after the duplicate line
};

// 张角 names drop table 99, which does not exist: the heading still appears with no rows, the status
// line leaves out the drop part, and the exit status is 0. The id 012 is read as the number 12. A
// search for blanks alone prints an empty list and succeeds, while one that matches nothing exits
// 1. Pinyin may mix initials and full syllables, so HJzei finds 黄巾贼, but hjlishiwang runs on past
// the end of 黄巾力士 and fails.
const LookupCase kLookupCases[] = {
    {{"characters"}, 0, "角色列表：\n黄巾贼\n张角\n黄巾力士\n", ""},
    {{"drop-ids"}, 0, "掉落信息：\n-2\n12\n40\n", ""},
    {{"character", "黄巾贼"},
     0,
     "基本信息：\n名称\t黄巾贼\n等级\t5\n血量HP\t120\n掉落ID\t12\n \t \n出现地点:\t \n3\t洛阳\n"
     "\n掉落信息：\n铁剑\t3000\n药水\t500\n"
     "\nplayer = 黄巾贼, player_line = 1, drop = 12, dropitem_line = 1\n",
     ""},
    {{"character", "张角"},
     0,
     "基本信息：\n名称\t张角\n等级\t30\n掉落ID\t99\n \t \n出现地点:\t \n"
     "\n掉落信息：\n"
     "\nplayer = 张角, player_line = 7\n",
     ""},
    {{"character", "黄巾"}, 1, "", "未能找到 黄巾 的信息！\n"},
    {{"drop", "40"}, 0, "掉落信息：\n铁剑\t100\n", ""},
    {{"drop", "-2"}, 0, "掉落信息：\n药水\t7\n", ""},
    {{"drop", "012"}, 0, "掉落信息：\n铁剑\t3000\n药水\t500\n", ""},
    {{"drop", "7"}, 1, "", "tavrel-cli: no drop table has the id 7\n"},
    {{"item", "铁剑"},
     0,
     "基本信息：\n名称\t铁剑\n类型\t短兵\n\n掉落角色：\n黄巾力士\n黄巾贼\n\n掉落福袋：\n黄巾福袋\n",
     ""},
    {{"item", "药水"}, 0, "基本信息：\n名称\t药水\n类型\t物品\n\n掉落角色：\n黄巾力士\n黄巾贼\n\n掉落福袋：\n", ""},
    {{"item", "长枪"}, 1, "", "tavrel-cli: no item is named 长枪\n"},
    {{"bag", "黄巾福袋"}, 0, "掉落信息：\n铁剑\t100\n", ""},
    {{"bag", "铁剑"}, 1, "", "未能找到 铁剑 的掉落（drop）信息！\n"},
    {{"find-character", "黄巾"}, 0, "掉落角色：\n黄巾贼\n黄巾力士\n", ""},
    {{"find-character", " 张角 "}, 0, "掉落角色：\n张角\n", ""},
    {{"find-character", "   "}, 0, "掉落角色：\n", ""},
    {{"find-character", "曹操"}, 1, "", "未能搜索到相关的角色信息！\n"},
    {{"find-item", "药"}, 0, "物品名称：\n药水\n", ""},
    {{"find-item", "刀"}, 1, "", "未能搜索到相关的物品信息！\n"},
    // The searches also read names in pinyin, and simplify traditional characters.
    {{"find-character", "huangjin"}, 0, "掉落角色：\n黄巾贼\n黄巾力士\n", ""},
    {{"find-character", "hjl"}, 0, "掉落角色：\n黄巾力士\n", ""},
    {{"find-character", "HJzei"}, 0, "掉落角色：\n黄巾贼\n", ""},
    {{"find-character", "黃巾"}, 0, "掉落角色：\n黄巾贼\n黄巾力士\n", ""},
    {{"find-character", "hjlishiwang"}, 1, "", "未能搜索到相关的角色信息！\n"},
    {{"find-item", "yao"}, 0, "物品名称：\n药水\n", ""},
    {{"find-item", "tiej"}, 0, "物品名称：\n铁剑\n", ""},
    {{"find-item", "y"}, 0, "物品名称：\n药水\n", ""},
    {{"find-item", "鐵劍"}, 0, "物品名称：\n铁剑\n", ""},
    {{"filter", "0"}, 0, "物品名称：\n铁剑\n", ""},
    {{"filter", "18"}, 0, "物品名称：\n药水\n黄巾福袋\n", ""},
    {{"filter", "6"}, 0, "物品名称：\n", ""},
};

// Drop tables store item names with ASCII capitals lowered; `item` takes a name as a drop row
// shows it, and finds the item written with capitals.
TEST_F(CliTest, item_named_as_a_drop_row_finds_the_item_with_capitals) {
  folder_.Write("Players.txt", "[character]\ncode = 山賊\ndrop = 3\n");
  folder_.Write("DROPITEM.TXT", "drop = 3, HP回復丹, 50\n");
  folder_.Write("item.txt", "[item]\ncode = HP回復丹\ntype = itemTypeItem\n");
  // Whatever the case of the query, the answer shows the name as the item file writes it, in
  // simplified characters, and still finds 山贼, whose drop row has the lowered name.
  for (const std::string name : {"hp回复丹", "HP回复丹", "Hp回复丹"}) {
    const CliResult result = Run({"item", name});
    EXPECT_EQ(result.status, 0) << name;
    EXPECT_EQ(result.out, "基本信息：\n名称\tHP回复丹\n类型\t物品\n\n掉落角色：\n山贼\n\n掉落福袋：\n") << name;
  }
  // The item command wants the whole name; a beginning of it is not enough, unlike in find-item.
  EXPECT_EQ(Run({"item", "hp回复"}).status, 1);
}

TEST_F(CliTest, lookup_commands_print_what_the_window_shows) {
  WriteGameData();
  for (const LookupCase& c : kLookupCases) {
    std::vector<std::string> args = {"--dir", folder_.Root().string()};
    args.insert(args.end(), c.args.begin(), c.args.end());
    const CliResult result = RunCliCaptured(args);
    const std::string label = c.args[0] + (c.args.size() > 1 ? " " + c.args[1] : "");
    EXPECT_EQ(result.status, c.status) << label;
    EXPECT_EQ(result.out, c.out) << label;
    // The duplicate line comes from the load, so it precedes whatever the command itself reports.
    EXPECT_EQ(result.err, kDuplicate + c.err) << label;
  }
}

// State left over from an earlier run would show as a different answer, or as a duplicate line
// that is missing the second time.
TEST_F(CliTest, repeated_runs_give_the_same_answer) {
  WriteGameData();
  const CliResult first = Run({"character", "黄巾贼"});
  const CliResult second = Run({"character", "黄巾贼"});
  EXPECT_EQ(first.out, second.out);
  EXPECT_EQ(first.err, second.err);
  EXPECT_EQ(Run({"characters"}).out, "角色列表：\n黄巾贼\n张角\n黄巾力士\n");
}

TEST_F(CliTest, missing_drop_table_file_answers_and_reports_the_load_message) {
  WriteGameData();
  std::filesystem::remove(folder_.DataPath("DROPITEM.TXT"));
  const CliResult characters = Run({"characters"});
  // The list is complete, yet the load message alone makes the status 1.
  EXPECT_EQ(characters.status, 1);
  EXPECT_EQ(characters.out, "角色列表：\n黄巾贼\n张角\n黄巾力士\n");
  EXPECT_EQ(characters.err, "解析文件失败！没有找到DropItem.txt\n");

  const CliResult item = Run({"item", "黄巾福袋"});
  EXPECT_EQ(item.status, 1);
  // The item's detail does not depend on the drop tables, so it is still shown with its magic id
  // 40. The droppers and bags do depend on them, so both headings stand empty.
  EXPECT_EQ(item.out, "基本信息：\n名称\t黄巾福袋\n类型\t物品(福袋)\n使用魔法ID\t40\n\n掉落角色：\n\n掉落福袋：\n");
}

TEST_F(CliTest, folder_without_data_says_the_character_file_is_missing) {
  const CliResult result = Run({"characters"});
  EXPECT_EQ(result.status, 1);
  EXPECT_EQ(result.out, "角色列表：\n");
  // The drop table file is absent as well, but the load stops at the character file, so there is
  // one message and not two.
  EXPECT_EQ(result.err, "解析文件失败！没有找到Players.txt文件\n");
}

}  // namespace
}  // namespace tavrel::test
