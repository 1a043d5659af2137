// `sources NAME` and `check`: text, JSON and exit status.
#include <algorithm>
#include <sstream>
#include <string>
#include <vector>

#include "cli_test_support.h"
#include "support/bag_chain.h"

namespace tavrel::test {
namespace {

// 山賊 drops the potion and the purse; the chest holds the potion and sits in the purse, which
// also holds itself.
class CrossReferenceCliTest : public CliTest {
 protected:
  // Table 10 is the bandit's, 20 is what the chest opens into and 21 what the purse opens into.
  // Table 21 lists the purse itself, which makes the cycle the tree tests rely on. The last item
  // is in no table at all, so it is known but has no source. The data is in traditional
  // characters, while the tests ask and compare in simplified ones.
  void WriteWorld() {
    folder_.Write("stage.h", "#define city_洛陽\t100\n");
    folder_.Write("Players.h", "#define role_bandit\t5\n");
    folder_.Write("monstermap.txt", "100 5\n");
    folder_.Write("Players.txt", "[character]\ncode = 山賊\nname = role_bandit\ndrop = 10\n");
    folder_.Write("DROPITEM.TXT",
                  "drop = 10, 金創藥, 500, 錦囊, 1\n"
                  "drop = 20, 金創藥, 5\n"
                  "drop = 21, 寶箱, 1, 錦囊, 2\n");
    folder_.Write("item.txt",
                  "[item]\ncode = 金創藥\n"
                  "[item]\ncode = 寶箱\ntype = itemTypeLetto\nuse_magic_id = 20\n"
                  "[item]\ncode = 錦囊\ntype = itemTypeLetto\nuse_magic_id = 21\n"
                  "[item]\ncode = 孤品\n");
  }
};

// The most blanks any line of `text` starts with.
size_t WidestIndent(const std::string& text) {
  size_t widest = 0;
  std::istringstream lines(text);
  // An empty or all-blank line gives npos, which would become the maximum, so the text passed in
  // must not contain such lines.
  for (std::string line; std::getline(lines, line);) widest = std::max(widest, line.find_first_not_of(' '));
  return widest;
}

// 100,000 bags, each in the table of the one before: the answer holds every bag, in JSON and in
// text asked to any depth, and grows with the bags, not with the square of their depth; the text
// asked for nothing more is a screenful.
TEST_F(CrossReferenceCliTest, sources_of_100000_nested_bags_grow_linearly_with_the_bags) {
  constexpr size_t kBags = 100000;
  WriteBagChain(folder_, kBags);
  const CliResult json = RunJson({"sources", "宝石"});
  EXPECT_EQ(json.status, 0);
  // The bound is a fixed number of bytes per bag. Two blanks of indent for every level, without a
  // limit, would alone add up to about 10,000,000,000 bytes for 100,000 levels.
  EXPECT_LT(json.out.size(), kBags * 160);
  EXPECT_LE(WidestIndent(json.out), 64u);
  size_t bags = 0;
  // Counts how often the key occurs; going on from at + 1 keeps the same match from being found
  // again.
  for (size_t at = json.out.find("\"bag\": "); at != std::string::npos; at = json.out.find("\"bag\": ", at + 1)) ++bags;
  EXPECT_EQ(bags, kBags);
  // Every bag an object in the "in_bags" of the one it is in, two levels each; under the last,
  // the bandit in its "dropped_by", with his "probabilities".
  int open = 0;
  int deepest = 0;
  for (char c : json.out) {
    // An opening bracket adds one and a closing one takes one away. This measures nesting only
    // while no name in the output contains a bracket.
    open += c == '{' || c == '[' ? 1 : c == '}' || c == ']' ? -1 : 0;
    deepest = std::max(deepest, open);
  }
  EXPECT_EQ(open, 0);
  // The outer object is level 1, each bag adds its list and its object, and the bandit adds three
  // more: the list, his object and his probabilities. That is 1 + 200000 + 3 = 200004.
  EXPECT_EQ(deepest, static_cast<int>(2 * kBags + 4));
  EXPECT_NE(json.out.find("{\"character\": \"山贼\", \"drop_id\": 1, \"probabilities\": [1], \"maps\": []}"),
            std::string::npos);

  // The whole tree in text, as --depth asks for it.
  const CliResult text = Run({"--depth", std::to_string(kBags + 1), "sources", "宝石"});
  EXPECT_EQ(text.status, 0);
  EXPECT_LT(text.out.size(), kBags * 130);
  // Two blanks a level reach 64 at level 32. Deeper lines stay at that indent and begin with their
  // level in brackets, so 袋99968 on level 32 has none and 袋99967 below it starts with [33].
  EXPECT_EQ(WidestIndent(text.out), 64u);
  EXPECT_NE(text.out.find("\n" + std::string(62, ' ') + "福袋 袋99969  掉落表 99971  概率 2\n" + std::string(64, ' ') +
                          "福袋 袋99968  掉落表 99970  概率 2\n" + std::string(64, ' ') +
                          "[33] 福袋 袋99967  掉落表 99969  概率 2\n"),
            std::string::npos);
  // The bandit has the table that holds the innermost bag, so he stands one level below the last
  // of the 100,000 bags, on level 100001.
  EXPECT_TRUE(text.out.ends_with(std::string(64, ' ') + "[100001] 角色 山贼  掉落表 1  概率 1\n"));
  const CliResult screen = Run({"sources", "宝石"});
  // One caption, one line for each of the 10 levels shown, and the closing note. The tree has
  // 100,001 lines, one a level, so the note counts 99,991 as left out.
  EXPECT_EQ(std::count(screen.out.begin(), screen.out.end(), '\n'), 1 + 10 + 1);
  EXPECT_TRUE(
      screen.out.ends_with("（没有列出 99991 行，在第 11 至 100001 层：每层只列前 12 个角色和 12 个福袋，只列前 10 "
                           "层；--depth N 列出前 N 层，--json 列出全部）\n"))
      << screen.out;
}

TEST_F(CrossReferenceCliTest, sources_text_is_an_indented_tree) {
  WriteWorld();
  // The potion is in tables 10 and 20, which gives the bandit and the chest on the first level;
  // the chest is in table 21, which gives the purse below it. The purse is found again inside
  // itself, marked as a cycle and not opened further, and that ends the tree. The caption counts
  // the bandit once although he is listed twice.
  const CliResult result = Run({"sources", "金创药"});
  EXPECT_EQ(result.status, 0);
  EXPECT_EQ(result.out,
            "金创药：直接掉落的 1 个角色，装着它的 1 个福袋；经由福袋（任意层数）共有 1 个角色、2 个福袋\n"
            "  角色 山贼  掉落表 10  概率 500  出现地点 100 洛阳\n"
            "  福袋 宝箱  掉落表 20  概率 5\n"
            "    福袋 锦囊  掉落表 21  概率 1\n"
            "      角色 山贼  掉落表 10  概率 1  出现地点 100 洛阳\n"
            "      福袋 锦囊  掉落表 21  概率 2  (循环：这个福袋已在上层)\n");
  EXPECT_EQ(result.err, "");
}

TEST_F(CrossReferenceCliTest, sources_json_follows_the_contract) {
  WriteWorld();
  // Asked for the chest, the purse is the first bag and appears again inside itself with "cycle"
  // true and both of its lists empty. The keys are the same at every level, so a reader needs no
  // special case for the end of a branch.
  const CliResult result = RunJson({"sources", "宝箱"});
  EXPECT_EQ(result.status, 0);
  EXPECT_EQ(result.out,
            "{\n"
            "  \"item\": \"宝箱\",\n"
            "  \"dropped_by\": [],\n"
            "  \"in_bags\": [\n"
            "    {\n"
            "      \"bag\": \"锦囊\",\n"
            "      \"drop_id\": 21,\n"
            "      \"probabilities\": [1],\n"
            "      \"cycle\": false,\n"
            "      \"repeat\": false,\n"
            "      \"dropped_by\": [\n"
            "        {\n"
            "          \"character\": \"山贼\",\n"
            "          \"drop_id\": 10,\n"
            "          \"probabilities\": [1],\n"
            "          \"maps\": [\n"
            "            {\n"
            "              \"map\": 100,\n"
            "              \"name\": \"洛阳\",\n"
            "              \"raw\": \"city_洛阳\"\n"
            "            }\n"
            "          ]\n"
            "        }\n"
            "      ],\n"
            "      \"in_bags\": [\n"
            "        {\n"
            "          \"bag\": \"锦囊\",\n"
            "          \"drop_id\": 21,\n"
            "          \"probabilities\": [2],\n"
            "          \"cycle\": true,\n"
            "          \"repeat\": false,\n"
            "          \"dropped_by\": [],\n"
            "          \"in_bags\": []\n"
            "        }\n"
            "      ]\n"
            "    }\n"
            "  ],\n"
            "  \"messages\": []\n"
            "}\n");
}

TEST_F(CrossReferenceCliTest, sources_status_tells_an_unknown_name_from_an_item_without_sources) {
  WriteWorld();
  // An item that exists but has no source is a complete answer, so the status is 0 and the
  // sentence goes to standard output.
  const CliResult lonely = Run({"sources", "孤品"});
  EXPECT_EQ(lonely.status, 0);
  EXPECT_EQ(lonely.out, "孤品：没有角色掉落，也不在任何福袋中\n");
  const CliResult unknown = Run({"sources", "无名"});
  EXPECT_EQ(unknown.status, 1);
  EXPECT_EQ(unknown.out, "");
  EXPECT_EQ(unknown.err, "tavrel-cli: no item and no drop table has the name 无名\n");
  // With --json a failed lookup still prints the full object on standard output, with empty lists
  // and the reason in "messages"; only the status tells it from an item without sources.
  const CliResult unknownJson = RunJson({"sources", "无名"});
  EXPECT_EQ(unknownJson.status, 1);
  EXPECT_EQ(unknownJson.out,
            "{\n"
            "  \"item\": \"无名\",\n"
            "  \"dropped_by\": [],\n"
            "  \"in_bags\": [],\n"
            "  \"messages\": [\"no item and no drop table has the name 无名\"]\n"
            "}\n");
}

TEST_F(CrossReferenceCliTest, check_exits_zero_on_clean_data_and_lists_every_kind_in_its_counts) {
  WriteWorld();
  // The purse that holds itself and the item found in no table are both part of this data, and
  // neither counts as a finding.
  const CliResult text = Run({"check"});
  EXPECT_EQ(text.status, 0);
  EXPECT_EQ(text.out, "no findings\n");
  const CliResult json = RunJson({"check"});
  EXPECT_EQ(json.status, 0);
  // Every kind is listed even at 0, so the keys do not depend on the data. The text summary names
  // only the kinds that were found.
  EXPECT_EQ(json.out,
            "{\n  \"findings\": [],\n  \"counts\": {\n"
            "    \"undecodable_text\": 0,\n    \"unknown_item\": 0,\n    \"missing_drop_table\": 0,\n"
            "    \"duplicate_drop_id\": 0,\n    \"duplicate_name\": 0,\n    \"unnamed_block\": 0,\n"
            "    \"unknown_map\": 0,\n    \"unknown_office\": 0,\n    \"unused_drop_table\": 0,\n"
            "    \"bad_probability\": 0\n  },\n  \"messages\": []\n}\n");
}

TEST_F(CrossReferenceCliTest, check_exits_one_with_findings) {
  WriteWorld();
  folder_.Write(
      "DROPITEM.TXT",
      "drop = 10, 金創藥, 500, 錦囊, 1\ndrop = 20, 金倉藥, 5\ndrop = 21, 寶箱, 1, 錦囊, 2\ndrop = 20, 孤品, 1\n");
  const CliResult text = Run({"check"});
  EXPECT_EQ(text.status, 1);
  EXPECT_EQ(text.out,
            "data/DROPITEM.TXT:2\tunknown_item\t金仓药\t金创药\n"
            "data/DROPITEM.TXT:4\tduplicate_drop_id\t20\t2\n"
            "\n2 findings: unknown_item 1 duplicate_drop_id 1\n");
  // The message from loading goes to standard error, so standard output holds nothing but the
  // findings and their summary.
  EXPECT_EQ(text.err, "dropitem id(20) duplicate !!!\n");
  const CliResult json = RunJson({"check"});
  EXPECT_EQ(json.status, 1);
  EXPECT_NE(json.out.find("{\n      \"kind\": \"unknown_item\",\n      \"file\": \"data/DROPITEM.TXT\",\n"
                          "      \"line\": 2,\n      \"subject\": \"金仓药\",\n      \"detail\": \"金创药\"\n    }"),
            std::string::npos)
      << json.out;
  EXPECT_NE(json.out.find("\"duplicate_drop_id\": 1,"), std::string::npos);
}

TEST_F(CrossReferenceCliTest, load_failure_is_no_clean_answer) {
  // No Players.txt: the load shows its message and stops.
  const CliResult check = RunJson({"check"});
  // Nothing has been written to the data folder here. A check that could not load must not exit
  // with 0 as if it had found nothing.
  EXPECT_EQ(check.status, 1);
  EXPECT_NE(check.out.find("\"messages\": [\"解析文件失败！没有找到Players.txt文件\"]"), std::string::npos)
      << check.out;
}

// --depth N keeps N levels of bags, in text and in JSON (whose keys stay the same).
TEST_F(CrossReferenceCliTest, sources_depth_keeps_that_many_levels_of_bags) {
  WriteWorld();
  // The chest is the one bag on level 1, and the purse that holds it is cut off. The caption still
  // counts both bags, because it describes the whole tree and not the part shown.
  const CliResult one = Run({"--depth", "1", "sources", "金创药"});
  EXPECT_EQ(one.status, 0);
  EXPECT_EQ(one.out,
            "金创药：直接掉落的 1 个角色，装着它的 1 个福袋；经由福袋（任意层数）共有 1 个角色、2 个福袋\n"
            "  角色 山贼  掉落表 10  概率 500  出现地点 100 洛阳\n"
            "  福袋 宝箱  掉落表 20  概率 5\n");
  // Also covers the --depth=N spelling. The chest's "in_bags" is an empty list here although the
  // purse holds it, so in a limited answer an empty list does not prove that there is no further
  // bag.
  const CliResult json = RunJson({"--depth=1", "sources", "金创药"});
  EXPECT_NE(json.out.find("\"bag\": \"宝箱\",\n      \"drop_id\": 20,\n      \"probabilities\": [5],\n"
                          "      \"cycle\": false,\n      \"repeat\": false,\n      \"dropped_by\": [],\n"
                          "      \"in_bags\": []"),
            std::string::npos)
      << json.out;
  // Lines on level 3 start with six blanks, so finding no such run shows that nothing below level
  // 2 was printed.
  EXPECT_EQ(Run({"--depth", "2", "sources", "金创药"}).out.find("      "), std::string::npos);
  // The tree is shallower than 9 levels and than the default limit, so both runs print all of it.
  EXPECT_EQ(Run({"--depth", "9", "sources", "金创药"}).out, Run({"sources", "金创药"}).out);
}

// Bags nested deep and wide: the text shows 12 characters and 12 bags a level and 10 levels, then
// what it left out.
TEST_F(CrossReferenceCliTest, sources_text_is_bounded_whatever_the_bags) {
  std::string drops = "drop = 10, 袋1, 7\n";
  std::string items;
  std::string players;
  // Bag k opens into table 100 + k, which holds bag k + 1; table 130, opened by bag 30, holds the
  // gem. Seen from the gem, 袋30 is therefore on level 1 and 袋1 on level 30, and the characters
  // with table 10, which drops 袋1, are on level 31.
  for (int k = 1; k <= 30; ++k) {
    drops += "drop = " + std::to_string(100 + k) + ", " +
             (k == 30 ? std::string("寶石") : "袋" + std::to_string(k + 1)) + ", 50\n";
    items += "[item]\ncode = 袋" + std::to_string(k) +
             "\ntype = itemTypeLetto\nuse_magic_id = " + std::to_string(100 + k) + "\n";
  }
  // 25 characters at each end of the chain, more than the 12 shown on a level: the 賊 drop the
  // outermost bag and the 兵 drop the gem directly.
  for (int c = 1; c <= 25; ++c) players += "[character]\ncode = 賊" + std::to_string(c) + "\ndrop = 10\n";
  for (int c = 1; c <= 25; ++c) players += "[character]\ncode = 兵" + std::to_string(c) + "\ndrop = 130\n";
  folder_.Write("Players.txt", players);
  folder_.Write("DROPITEM.TXT", drops);
  folder_.Write("item.txt", items + "[item]\ncode = 寶石\n");
  const CliResult result = Run({"sources", "宝石"});
  EXPECT_EQ(result.status, 0) << result.err;
  std::vector<std::string> lines;
  for (size_t at = 0; at < result.out.size();) {
    const size_t end = result.out.find('\n', at);
    // The line is stored without its newline. The loop counts on the output ending in one, as end
    // would otherwise be npos.
    lines.push_back(result.out.substr(at, end - at));
    at = end + 1;
  }
  // The caption, 12 of the 25 兵 and 袋30 on level 1, one bag a level down to level 10 (袋21).
  ASSERT_EQ(lines.size(), 1u + 13u + 9u + 1u) << result.out;
  // The two halves count different characters: the 25 兵 drop the gem directly, and the 25 贼 reach
  // it through the bags.
  EXPECT_EQ(lines[0], "宝石：直接掉落的 25 个角色，装着它的 1 个福袋；经由福袋（任意层数）共有 25 个角色、30 个福袋");
  EXPECT_EQ(lines[13], "  福袋 袋30  掉落表 130  概率 50");
  // Level 10 has an indent of 20 blanks, and counting down from 袋30 on level 1 gives 袋21 there,
  // with table 121.
  EXPECT_EQ(lines[22].find(std::string(20, ' ') + "福袋 袋21  掉落表 121"), 0u) << lines[22];
  // Left out: 13 兵, 袋20 .. 袋1 and the 25 贼 below 袋1.
  EXPECT_EQ(lines.back(),
            "（没有列出 58 行，在第 1 至 31 层：每层只列前 12 个角色和 12 个福袋，只列前 10 层；--depth N "
            "列出前 N 层，--json 列出全部）");
  const CliResult deeper = Run({"--depth", "40", "sources", "宝石"});
  // A larger depth lifts the limit on levels but not the 12 a level. All 30 bags now appear, and
  // what is left out is 13 of the 兵 on level 1 and 13 of the 贼 on level 31, which makes 26.
  EXPECT_NE(deeper.out.find("（没有列出 26 行，在第 1 至 31 层："), std::string::npos) << deeper.out;
  // JSON gives the whole tree.
  EXPECT_NE(RunJson({"sources", "宝石"}).out.find("\"character\": \"贼25\""), std::string::npos);
}

TEST_F(CrossReferenceCliTest, usage_errors) {
  WriteWorld();
  // Every call here must give 2, which keeps a mistyped command apart from status 1, the answer of
  // a check with findings or of an unknown name. A depth has to be a number of at least 1, and
  // check does not take one at all.
  EXPECT_EQ(Run({"--depth", "0", "sources", "x"}).status, 2);
  EXPECT_EQ(Run({"--depth", "two", "sources", "x"}).status, 2);
  EXPECT_EQ(Run({"--depth", "2", "check"}).status, 2);
  EXPECT_EQ(Run({"sources"}).status, 2);
  EXPECT_EQ(Run({"sources", "a", "b"}).status, 2);
  EXPECT_EQ(Run({"check", "x"}).status, 2);
  EXPECT_EQ(RunCliCaptured({"--dir", (folder_.Root() / "nowhere").string(), "check"}).status, 2);
}

}  // namespace
}  // namespace tavrel::test
