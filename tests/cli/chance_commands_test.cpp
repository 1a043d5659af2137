// `chances`, `farm` and `simulate` under --drop-rule, and what the rule adds to drop, item,
// sources, check and export: text, JSON and exit status.
#include <string>
#include <vector>

#include "cli_test_support.h"

namespace tavrel::test {
namespace {

// 山賊 drops the potion (500 of 1000) and the purse (1); the purse holds the chest and itself, the
// chest the potion. 狼 drops the potion alone; 雜兵 has no drop table of its own.
class ChanceCliTest : public CliTest {
 protected:
  // `folder_` belongs to the base class, so it already exists when this body writes to it.
  ChanceCliTest() {
    // These files together give 山賊 a place: monstermap.txt puts number 5 on map 100, Players.h
    // calls 5 `role_bandit`, and that is the `name` of 山賊. 狼 has no such name, so `farm` shows no
    // place for it.
    folder_.Write("stage.h", "#define city_洛陽\t100\n");
    folder_.Write("Players.h", "#define role_bandit\t5\n");
    folder_.Write("monstermap.txt", "100 5\n");
    folder_.Write("Players.txt",
                  "[character]\ncode = 山賊\nname = role_bandit\ndrop = 10\n"
                  "[character]\ncode = 狼\ndrop = 30\n"
                  "[character]\ncode = 雜兵\n");
    // With N = 1000, a kill of 山賊 gives the purse with 0.001, the purse gives the chest with 0.001
    // and itself with 0.002, and the chest gives the potion with 0.005. The expected numbers below
    // follow from these.
    folder_.Write("DROPITEM.TXT",
                  "drop = 10, 金創藥, 500, 錦囊, 1\n"
                  "drop = 20, 金創藥, 5\n"
                  "drop = 21, 寶箱, 1, 錦囊, 2\n"
                  "drop = 30, 金創藥, 100\n");
    folder_.Write("item.txt",
                  "[item]\ncode = 金創藥\n"
                  "[item]\ncode = 寶箱\ntype = itemTypeLetto\nuse_magic_id = 20\n"
                  "[item]\ncode = 錦囊\ntype = itemTypeLetto\nuse_magic_id = 21\n");
  }
};

TEST_F(ChanceCliTest, the_chance_commands_need_a_rule_and_say_how_to_give_one) {
  // Status 2 marks a wrong command line, and standard output stays empty so that a script reading
  // it gets no half answer.
  for (const char* command : {"chances", "farm", "simulate"}) {
    const CliResult result = Run({command, "山贼"});
    EXPECT_EQ(result.status, 2) << command;
    EXPECT_EQ(result.out, "") << command;
    EXPECT_NE(result.err.find(std::string(command) + " needs a drop rule"), std::string::npos) << result.err;
    EXPECT_NE(result.err.find("--drop-rule RULE"), std::string::npos) << result.err;
    EXPECT_NE(result.err.find("independent/N, one/N or weighted"), std::string::npos) << result.err;
  }
}

TEST_F(ChanceCliTest, a_bad_rule_is_a_usage_error_for_every_command) {
  struct Case {
    std::vector<std::string> words;
    const char* says;
  };
  // 4294967296 is 2 to the 32nd, which would wrap to 0 in 32 bits, so it must be refused as too
  // large and not be taken as some small N. Options that belong to another command are refused as
  // well, even when the rule itself is valid.
  const Case cases[] = {
      {{"--drop-rule", "one/0", "characters"}, "N must be at least 1"},
      {{"--drop-rule=independent/-1", "chances", "山贼"}, "digits alone"},
      {{"--drop-rule", "one/4294967296", "drop", "10"}, "more than 2147483647"},
      {{"--drop-rule", "weighted/10", "check"}, "weighted takes no N"},
      {{"--drop-rule", "rare/10", "farm", "x"}, "unknown word \"rare\""},
      {{"--drop-rule", "one/ 10", "farm", "x"}, "digits alone"},
      {{"--drop-rule"}, "--drop-rule needs a rule"},
      {{"--drop-rule", "one/10", "--uses", "5", "chances", "山贼"}, "--uses and --seed are only for simulate"},
      {{"--drop-rule", "one/10", "--bag", "farm", "x"}, "--bag is only for chances and simulate"},
      {{"--drop-rule", "one/10", "--uses", "0", "simulate", "山贼"}, "--uses needs a whole number"},
  };
  for (const Case& c : cases) {
    const CliResult result = RunCliCaptured(c.words);
    EXPECT_EQ(result.status, 2) << c.words[1];
    EXPECT_NE(result.err.find(c.says), std::string::npos) << result.err;
  }
}

TEST_F(ChanceCliTest, chances_lists_every_item_through_bags_by_descending_chance) {
  // 100 of 1000 is 0.1 per kill. The count for 90% is the smallest n with 1 - 0.9^n at least 0.9:
  // ln 0.1 / ln 0.9 is 21.85, so 22. The JSON gives 7 and 44 for 50 and 99 percent in the same
  // way.
  const CliResult text = Run({"--drop-rule", "independent/1000", "chances", "狼"});
  EXPECT_EQ(text.status, 0) << text.err;
  EXPECT_EQ(text.out, "金创药  10.0%  约 1/10  90%: 22 次\n");
  const CliResult json = RunJson({"--drop-rule", "independent/1000", "chances", "狼"});
  EXPECT_EQ(json.status, 0);
  EXPECT_EQ(json.out,
            "{\n"
            "  \"source\": \"狼\",\n"
            "  \"kind\": \"character\",\n"
            "  \"drop_id\": 30,\n"
            "  \"rule\": \"independent/1000\",\n"
            "  \"items\": [\n"
            "    {\n"
            "      \"item\": \"金创药\",\n"
            "      \"chance\": 0.1,\n"
            "      \"expected\": 0.1,\n"
            "      \"one_in\": 10,\n"
            "      \"kills\": {\n"
            "        \"50\": 7,\n"
            "        \"90\": 22,\n"
            "        \"99\": 44\n"
            "      },\n"
            "      \"paths\": [\n"
            "        {\n"
            "          \"via\": [],\n"
            "          \"expected\": 0.1,\n"
            "          \"cycle\": false\n"
            "        }\n"
            "      ]\n"
            "    }\n"
            "  ],\n"
            "  \"nothing\": 0.9,\n"
            "  \"messages\": []\n"
            "}\n");
  // The bandit: the potion directly and through the purse and the chest; the purse holds itself.
  const CliResult bandit = RunJson({"--drop-rule", "one/1000", "chances", "山贼"});
  // Under one/1000 a kill picks at most one entry, so nothing comes with 1 - 0.500 - 0.001 =
  // 0.499.
  EXPECT_EQ(bandit.status, 0);
  for (const char* part : {"\"item\": \"金创药\"", "\"item\": \"锦囊\"", "\"item\": \"宝箱\"",
                           "\"via\": [\"锦囊\", \"宝箱\"]", "\"cycle\": true", "\"nothing\": 0.499"}) {
    EXPECT_NE(bandit.out.find(part), std::string::npos) << part << "\n" << bandit.out;
  }
  // The potion's 0.5 has to put it before the purse's 0.001; the first occurrence of each name
  // shows the order.
  EXPECT_LT(bandit.out.find("金创药"), bandit.out.find("锦囊"));
  // A bag opened once: what the purse gives.
  const CliResult bag = Run({"--drop-rule", "one/1000", "--bag", "chances", "锦囊"});
  EXPECT_EQ(bag.status, 0);
  // The purse holds itself with 2 of 1000, which is 1 in 500, and that beats the chest's 1 of
  // 1000. Only the first line is compared, as it is enough to show the order.
  EXPECT_EQ(bag.out.substr(0, bag.out.find('\n')), "锦囊  0.200%  约 1/500  90%: 1151 次");
}

TEST_F(ChanceCliTest, chances_of_what_is_not_there_says_why) {
  struct Case {
    std::vector<std::string> words;
    const char* says;
  };
  // 金创药 does exist as an item but is no bag, and 杂兵 exists but has no table, so each needs its own
  // message, apart from the one for an unknown name.
  const Case cases[] = {
      {{"chances", "无名"}, "no character is named 无名"},
      {{"chances", "杂兵"}, "the character 杂兵 drops nothing"},
      {{"--bag", "chances", "金创药"}, "no lucky bag is named 金创药"},
      {{"farm", "无名"}, "no item and no drop table has the name 无名"},
  };
  for (const Case& c : cases) {
    // The command line is built by hand here because the global options must precede the command
    // words of each case.
    std::vector<std::string> words = {"--dir", folder_.Root().string(), "--json", "--drop-rule", "one/1000"};
    words.insert(words.end(), c.words.begin(), c.words.end());
    const CliResult result = RunCliCaptured(words);
    // Status 1 means the command line was fine but the data has no answer; wrong usage gives 2.
    EXPECT_EQ(result.status, 1) << c.says;
    EXPECT_NE(result.err.find(c.says), std::string::npos) << result.err;
    EXPECT_NE(result.out.find(c.says), std::string::npos) << result.out;  // last in "messages"
    // With no table to roll, the chance of nothing is null, not 0 or 1. `farm` is left out because
    // it asks about an item, not about one source.
    if (c.words[0] != "farm") {
      EXPECT_NE(result.out.find("\"nothing\": null"), std::string::npos) << result.out;
    }
  }
}

TEST_F(ChanceCliTest, farm_ranks_every_character_and_bag_with_its_way_and_places) {
  // The purse can give itself, so its chance x solves x = 0.001 * 0.005 + 0.002 * x, which makes
  // 0.000005 / 0.998, or 1 in 199600. Without the second term it would be 1 in 200000. The chest
  // stands above it with its direct 5 of 1000.
  const CliResult text = Run({"--drop-rule", "one/1000", "farm", "金创药"});
  EXPECT_EQ(text.status, 0) << text.err;
  EXPECT_EQ(text.out,
            "金创药（掉落规则 one/1000）：4 处可得，按每次的几率排列\n"
            "1. 角色 山贼  掉落表 10  50.0%  约 1/2  90%: 4 次  出现地点 100 洛阳\n"
            "2. 角色 狼  掉落表 30  10.0%  约 1/10  90%: 22 次\n"
            "3. 福袋 宝箱  掉落表 20  0.500%  约 1/200  90%: 460 次\n"
            "4. 福袋 锦囊  掉落表 21  <0.001%  约 1/199600  90%: 459595 次  经 宝箱\n");
  const CliResult json = RunJson({"--drop-rule", "one/1000", "farm", "金创药"});
  EXPECT_EQ(json.status, 0);
  // The long fraction is the potion's direct 0.5 plus 0.001 times the purse's chance of about
  // 0.00000501, so it shows that the way through the bags is added in.
  for (const char* part : {"\"item\": \"金创药\"", "\"rule\": \"one/1000\"", "\"kind\": \"bag\"", "\"via\": [\"宝箱\"]",
                           "\"map\": 100,\n          \"name\": \"洛阳\"", "\"chance\": 0.5000000050100201"}) {
    EXPECT_NE(json.out.find(part), std::string::npos) << part << "\n" << json.out;
  }
}

// Both seeds are fixed, so the comparison of 7 with 8 gives the same result on every run and does
// not fail by chance.
TEST_F(ChanceCliTest, simulate_rolls_the_same_for_the_same_seed) {
  const CliResult first = Run({"--drop-rule", "independent/1000", "simulate", "--uses", "20000", "--seed", "7", "狼"});
  const CliResult again = Run({"--drop-rule", "independent/1000", "simulate", "--uses", "20000", "--seed", "7", "狼"});
  const CliResult other = Run({"--drop-rule", "independent/1000", "simulate", "--uses", "20000", "--seed", "8", "狼"});
  EXPECT_EQ(first.status, 0) << first.err;
  EXPECT_EQ(first.out, again.out);
  EXPECT_NE(first.out, other.out);
  EXPECT_EQ(first.out.substr(0, first.out.find("  ")), "金创药");
  // Without `--seed` the seed is 1, and it is printed so that the run can be repeated. 狼 has one
  // entry, which a pick by weight takes every time, hence frequency 1 and nothing 0.
  const CliResult json = RunJson({"--drop-rule", "weighted", "--uses", "1000", "simulate", "狼"});
  EXPECT_EQ(json.status, 0);
  for (const char* part : {"\"uses\": 1000", "\"seed\": 1", "\"frequency\": 1", "\"nothing\": 0", "\"cut\": 0"}) {
    EXPECT_NE(json.out.find(part), std::string::npos) << part << "\n" << json.out;
  }
}

TEST_F(ChanceCliTest, a_rule_adds_the_entries_chances_to_the_lookups_and_sources) {
  // The chance is appended as a third element, a number, while the written probability remains a
  // string. Readers that use only the first two elements are not disturbed.
  const CliResult drop = RunJson({"--drop-rule", "one/1000", "drop", "21"});
  EXPECT_EQ(drop.out,
            "{\n"
            "  \"drop_info\": [\n"
            "    [\"宝箱\", \"1\", 0.001],\n"
            "    [\"锦囊\", \"2\", 0.002]\n"
            "  ],\n"
            "  \"messages\": []\n"
            "}\n");
  // The character chances include what comes through bags, hence the long fraction for 山贼, whereas
  // `sources` below gives the plain chance of the entry, 500 of 1000. The bag list has one value,
  // for the chest, as the purse does not hold the potion directly.
  const CliResult item = RunJson({"--drop-rule", "one/1000", "item", "金创药"});
  EXPECT_NE(item.out.find("\"drop_character_chances\": [0.5000000050100201, 0.1]"), std::string::npos) << item.out;
  EXPECT_NE(item.out.find("\"drop_bag_chances\": [0.005]"), std::string::npos) << item.out;
  const CliResult sources = RunJson({"--drop-rule", "independent/1000", "sources", "金创药"});
  EXPECT_NE(sources.out.find("\"probabilities\": [500],\n      \"chances\": [0.5],"), std::string::npos) << sources.out;
  // Without a rule, none of it.
  for (const CliResult& plain :
       {RunJson({"drop", "21"}), RunJson({"item", "金创药"}), RunJson({"sources", "金创药"})}) {
    // Searching for the bare word `chance` covers all the added keys at once, since each contains
    // it.
    EXPECT_EQ(plain.out.find("chance"), std::string::npos) << plain.out;
  }
}

TEST_F(ChanceCliTest, check_with_a_rule_adds_its_findings_and_counts) {
  const CliResult text = Run({"--drop-rule", "one/1000", "check"});
  // Findings make the status 1, so a script can tell from the status alone that something was
  // reported.
  EXPECT_EQ(text.status, 1);
  EXPECT_NE(text.out.find("data/DROPITEM.TXT:2\tmostly_nothing\t20\t每次什么也不给的几率 99.5%"), std::string::npos)
      << text.out;
  // The three are tables 20, 21 and 30, with nothing at 99.5, 99.7 and 90 percent. Table 10 gives
  // nothing in 49.9 percent and is not counted.
  EXPECT_NE(text.out.find(" mostly_nothing 3"), std::string::npos) << text.out;
  const CliResult json = RunJson({"--drop-rule", "one/1000", "check"});
  EXPECT_NE(json.out.find("\"sum_over_n\": 0,\n    \"mostly_nothing\": 3,\n    \"bag_only_itself\": 0"),
            std::string::npos)
      << json.out;
  // Without a rule the kind is missing altogether, not listed with a count of 0.
  EXPECT_EQ(RunJson({"check"}).out.find("mostly_nothing"), std::string::npos);
}

TEST_F(ChanceCliTest, export_with_a_rule_adds_a_chance_column_to_drops_and_sources) {
  const std::filesystem::path out = folder_.Root() / "tables";
  const CliResult result = Run({"--drop-rule", "one/1000", "export", out.string()});
  EXPECT_EQ(result.status, 0) << result.err;
  const std::string drops = ReadWholeFile(out / "drops.csv");
  // The header and the first rows are matched as one text, which also fixes the CRLF line ends and
  // the new column's place at the end.
  EXPECT_NE(drops.find("概率 (probability),几率 (chance)\r\n10,金创药,500,0.5\r\n10,锦囊,1,0.001\r\n"),
            std::string::npos)
      << drops;
  const std::string sources = ReadWholeFile(out / "sources.csv");
  // This is the chance of the single entry, so it is exactly 0.5 and not the slightly larger total
  // that `farm` computes through the bags.
  EXPECT_NE(sources.find("金创药,character,山贼,10,500,0.5\r\n"), std::string::npos) << sources;
  EXPECT_NE(sources.find("金创药,bag,宝箱,20,5,0.005\r\n"), std::string::npos) << sources;
  const std::string characters = ReadWholeFile(out / "characters.csv");
  EXPECT_EQ(characters.find("chance"), std::string::npos);
}

TEST_F(ChanceCliTest, export_site_with_a_rule_shows_chances_and_names_the_rule_on_those_pages) {
  const std::filesystem::path site = folder_.Root() / "site";
  const CliResult result = Run({"--drop-rule", "one/1000", "export-site", site.string()});
  EXPECT_EQ(result.status, 0) << result.err;
  const std::string rule = "几率按掉落规则 <code>one/1000</code> 计算";
  const std::string index = ReadWholeFile(site / "index.html");
  EXPECT_NE(index.find(rule), std::string::npos);
  const std::string bandit = ReadWholeFile(site / "character" / "山贼.html");
  // The chest reaches the bandit only through the purse: 0.001 * 0.001 / 0.998 is 1 in 998000. The
  // less-than sign is escaped in the HTML, so the text to find differs from the console's. The
  // list elements are wrapped in std::string to share one type with `rule`.
  for (const std::string& part :
       {rule, std::string("<tr><th>物品<th>概率<th>几率<th>90% 次数"),
        std::string(">金创药</a><td>500<td>50.0%  约 1/2<td>4"), std::string("<h2>每次击杀可得</h2>"),
        std::string(">宝箱</a><td>&lt;0.001%  约 1/998000<td>2297979<td>锦囊\n"),
        std::string("<p>每次什么也得不到的几率：49.9%  约 1/2</p>")}) {
    EXPECT_NE(bandit.find(part), std::string::npos) << part << "\n" << bandit;
  }
  const std::string potion = ReadWholeFile(site / "item" / "金创药.html");
  for (const std::string& part :
       {rule, std::string("<h2>哪里刷</h2>"),
        std::string("<tr><td>角色 <a href=\"../character/山贼.html\">山贼</a><td>50.0%  约 1/2<td>4<td>\n"),
        std::string(">锦囊</a><td>&lt;0.001%  约 1/199600<td>459595<td>宝箱\n")}) {
    EXPECT_NE(potion.find(part), std::string::npos) << part << "\n" << potion;
  }
  const std::string table = ReadWholeFile(site / "drop" / "21.html");
  EXPECT_NE(table.find(rule), std::string::npos) << table;
  // Without a rule no page speaks of one.
  const std::filesystem::path plain = folder_.Root() / "plain";
  // The plain site goes to its own folder, so no page written with the rule can be read by
  // mistake.
  ASSERT_EQ(Run({"export-site", plain.string()}).status, 0);
  for (const char* page : {"index.html", "character/山贼.html", "item/金创药.html", "drop/21.html"}) {
    const std::string html = ReadWholeFile(plain / page);
    // An empty page would pass both searches below without showing anything, so its content is
    // checked first.
    EXPECT_FALSE(html.empty()) << page;
    EXPECT_EQ(html.find("掉落规则"), std::string::npos) << page;
    EXPECT_EQ(html.find("哪里刷"), std::string::npos) << page;
  }
}

}  // namespace
}  // namespace tavrel::test
