// find-character and find-item say how each name matched: --explain in text, "matches" in JSON.
#include <string>
#include <vector>

#include "cli_test_support.h"

namespace tavrel::test {
namespace {

// Loading the WriteGameData set writes this line to standard error even when the search succeeds,
// so the exact comparisons of standard error below start with it.
const std::string kDuplicate = "dropitem id(12) duplicate !!!\n";

// args holds the command and its search text, and each failure message prints args[1], so a case
// needs at least two entries.
struct ExplainCase {
  std::vector<std::string> args;
  std::string out;
};

// The reading covers whole syllables of the matched part: yaos stops inside the second syllable
// yet shows yao shui, while hjl shows huang jin li and leaves out the fourth character of 黄巾力士.
const ExplainCase kExplainCases[] = {
    {{"find-item", "药"}, "物品名称：\n药水\ttext\n"},
    {{"find-item", "藥"}, "物品名称：\n药水\ttraditional: 药\n"},
    {{"find-item", "yaos"}, "物品名称：\n药水\tpinyin: yao shui\n"},
    {{"find-item", "ys"}, "物品名称：\n药水\tinitials: yao shui\n"},
    {{"find-character", "huangjin"}, "掉落角色：\n黄巾贼\tpinyin: huang jin\n黄巾力士\tpinyin: huang jin\n"},
    // A name matching several ways is listed once, by the first way: the text.
    {{"find-character", "黄"}, "掉落角色：\n黄巾贼\ttext\n黄巾力士\ttext\n"},
    // The option may stand after the command.
    {{"find-character", "hjl", "--explain"}, "掉落角色：\n黄巾力士\tinitials: huang jin li\n"},
};

TEST_F(CliTest, explain_says_how_each_name_matched) {
  WriteGameData();
  for (const ExplainCase& c : kExplainCases) {
    // The option already stands in front of the command here, so the last case passes it twice and
    // must still succeed.
    std::vector<std::string> args = {"--dir", folder_.Root().string(), "--explain"};
    args.insert(args.end(), c.args.begin(), c.args.end());
    const CliResult result = RunCliCaptured(args);
    EXPECT_EQ(result.status, 0) << c.args[1];
    EXPECT_EQ(result.out, c.out) << c.args[1];
    EXPECT_EQ(result.err, kDuplicate) << c.args[1];
  }
}

TEST_F(CliTest, explain_with_nothing_found_prints_the_message_only) {
  WriteGameData();
  const CliResult result = Run({"--explain", "find-item", "qq"});
  // No match means status 1 and not even the heading on standard output.
  EXPECT_EQ(result.status, 1);
  EXPECT_EQ(result.out, "");
  EXPECT_EQ(result.err, kDuplicate + "未能搜索到相关的物品信息！\n");
}

TEST_F(CliTest, explain_goes_with_the_searches_only) {
  WriteGameData();
  for (const std::vector<std::string>& words :
       {std::vector<std::string>{"characters"}, {"item", "铁剑"}, {"check"}, {"calc", "weapon", "40", "5"}}) {
    std::vector<std::string> args = {"--dir", folder_.Root().string(), "--explain"};
    args.insert(args.end(), words.begin(), words.end());
    const CliResult result = RunCliCaptured(args);
    EXPECT_EQ(result.status, 2) << words[0];
    EXPECT_EQ(result.out, "") << words[0];
    // With starts_with the refusal must be the first text on standard error, ahead of any
    // duplicate line from loading.
    EXPECT_TRUE(result.err.starts_with("tavrel-cli: --explain goes with find-character and find-item\n")) << words[0];
  }
}

TEST_F(CliTest, json_searches_add_matches_beside_the_list) {
  WriteGameData();
  // No --explain is passed, yet matches must appear; the mixed case of TieJ still matches the
  // reading tie jian.
  const CliResult result = RunJson({"find-item", "TieJ"});
  EXPECT_EQ(result.status, 0);
  EXPECT_EQ(result.out,
            "{\n"
            "  \"item_list\": [\"铁剑\"],\n"
            "  \"matches\": [\n"
            "    {\n"
            "      \"name\": \"铁剑\",\n"
            "      \"match\": \"pinyin\",\n"
            "      \"reading\": \"tie jian\"\n"
            "    }\n"
            "  ],\n"
            "  \"messages\": []\n"
            "}\n");
  // Other commands keep their keys only.
  EXPECT_EQ(RunJson({"filter", "6"}).out, "{\n  \"item_list\": [],\n  \"messages\": []\n}\n");
}

}  // namespace
}  // namespace tavrel::test
