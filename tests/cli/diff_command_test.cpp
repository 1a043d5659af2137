// `diff OLD NEW`: the JSON contract, the changelog as text and Markdown, exit statuses and bad input.
#include <filesystem>
#include <string>
#include <vector>

#include "cli_test_support.h"
#include "store/current_store.h"

namespace tavrel::test {
namespace {

namespace fs = std::filesystem;

// Two versions side by side in the temporary folder, which is made the current folder: old/data
// and new/data, named to tavrel-cli by relative paths.
class DiffCliTest : public ::testing::Test {
 protected:
  void Write(const char* version, const char* fileName, std::string_view utf8) {
    // Creates the version folder and its data folder together and accepts ones already there, so a
    // test can call this repeatedly for one version.
    fs::create_directories(folder_.Root() / version / "data");
    WriteBig5File(folder_.Root() / version / "data" / fileName, utf8);
  }
  // A small version of the game: 邪惡惡鬼 drops from 10, the bag from 20.
  void WriteVersion(const char* version, const char* players, const char* drops, const char* items) {
    // Empty text still leaves a file in place. An empty file and an absent one are different
    // cases, so a test that wants one absent removes it afterwards or calls Write directly.
    Write(version, "Players.txt", players);
    Write(version, "DROPITEM.TXT", drops);
    Write(version, "item.txt", items);
  }
  // Each kind of change once: a renamed character, a changed field on each side, an item gained,
  // and drops changed, lost and gained.
  void WritePatch() {
    WriteVersion("old", "[character]\ncode = 邪惡惡鬼\ndrop = 10\ndamage = 163\n[character]\ncode = 山賊\n",
                 "drop = 10, 忠勇刀改, 50, 神威雙鉤, 1\ndrop = 20, 藥水, 5\n",
                 "[item]\ncode = 神威雙鉤\nadd_attack_power = 163\n"
                 "[item]\ncode = 百煉福袋\ntype = itemTypeLetto\nuse_magic_id = 20\n");
    // The bag moves from second to third in the item file and 藥水 keeps its 5. Neither may show up
    // in a diff, so position alone is no change. The text after // belongs to the value of damage.
    WriteVersion("new", "[character]\ncode = 邪惡惡鬼\ndrop = 10\ndamage = 170 // 加強\n[character]\ncode = 山賊王\n",
                 "drop = 10, 忠勇刀改, 25\ndrop = 20, 藥水, 5, 霸王劍傳說, 10\n",
                 "[item]\ncode = 神威雙鉤\nadd_attack_power = 170\n[item]\ncode = 霸王劍傳說\n"
                 "[item]\ncode = 百煉福袋\ntype = itemTypeLetto\nuse_magic_id = 20\n");
  }

  // A diff leaves its new version loaded after the run returns, so without this the data would
  // still be there when the next test in the process starts.
  ~DiffCliTest() override { CurrentStore().Clear(); }

  // Must stay declared before inFolder_, which is built from its path. Destruction runs the other
  // way round, so inFolder_ is gone before the folder is.
  DataFolder folder_;
  CurrentFolderForTest inFolder_{folder_.Root()};
};

TEST_F(DiffCliTest, json_follows_the_contract) {
  WritePatch();
  const CliResult result = RunCliCaptured({"--json", "diff", "old", "new"});
  // Status 1 means that differences were found, not that the run failed: equal versions give 0 and
  // bad input gives 2.
  EXPECT_EQ(result.status, 1);
  // Compared whole, so key order, indentation and empty lists are all part of the contract.
  // Records pair up by name: 山賊 becoming 山賊王 is one removed and one added, not a change. Names
  // written in traditional characters come out simplified. A drop missing on one side has an empty
  // list there, as 神威双钩 goes from [1] to [].
  EXPECT_EQ(result.out,
            "{\n"
            "  \"old\": \"old\",\n"
            "  \"new\": \"new\",\n"
            "  \"characters\": {\n"
            "    \"added\": [\"山贼王\"],\n"
            "    \"removed\": [\"山贼\"],\n"
            "    \"changed\": [\n"
            "      {\n"
            "        \"name\": \"邪恶恶鬼\",\n"
            "        \"fields\": [\n"
            "          {\n"
            "            \"key\": \"damage\",\n"
            "            \"label\": \"攻击力\",\n"
            "            \"old\": [\"163\"],\n"
            "            \"new\": [\"170 // 加强\"]\n"
            "          }\n"
            "        ]\n"
            "      }\n"
            "    ]\n"
            "  },\n"
            "  \"items\": {\n"
            "    \"added\": [\"霸王剑传说\"],\n"
            "    \"removed\": [],\n"
            "    \"changed\": [\n"
            "      {\n"
            "        \"name\": \"神威双钩\",\n"
            "        \"fields\": [\n"
            "          {\n"
            "            \"key\": \"add_attack_power\",\n"
            "            \"label\": \"攻击力\",\n"
            "            \"old\": [\"163\"],\n"
            "            \"new\": [\"170\"]\n"
            "          }\n"
            "        ]\n"
            "      }\n"
            "    ]\n"
            "  },\n"
            "  \"drops\": [\n"
            "    {\n"
            "      \"kind\": \"character\",\n"
            "      \"source\": \"邪恶恶鬼\",\n"
            "      \"item\": \"忠勇刀改\",\n"
            "      \"old\": [50],\n"
            "      \"new\": [25]\n"
            "    },\n"
            "    {\n"
            "      \"kind\": \"character\",\n"
            "      \"source\": \"邪恶恶鬼\",\n"
            "      \"item\": \"神威双钩\",\n"
            "      \"old\": [1],\n"
            "      \"new\": []\n"
            "    },\n"
            "    {\n"
            "      \"kind\": \"bag\",\n"
            "      \"source\": \"百炼福袋\",\n"
            "      \"item\": \"霸王剑传说\",\n"
            "      \"old\": [],\n"
            "      \"new\": [10]\n"
            "    }\n"
            "  ],\n"
            "  \"messages\": []\n"
            "}\n");
  EXPECT_EQ(result.err, "");
}

TEST_F(DiffCliTest, text_is_a_changelog_under_headings) {
  WritePatch();
  const CliResult result = RunCliCaptured({"diff", "old", "new"});
  EXPECT_EQ(result.status, 1);
  // A section with nothing in it loses its heading, where the JSON keeps an empty list: no item
  // was removed, so 【删除物品】 is absent. A blank line separates sections, with none after the last.
  EXPECT_EQ(result.out,
            "【新增角色】\n山贼王\n\n"
            "【删除角色】\n山贼\n\n"
            "【角色属性变化】\n邪恶恶鬼：攻击力 163 → 170 // 加强\n\n"
            "【新增物品】\n霸王剑传说\n\n"
            "【物品属性变化】\n神威双钩：攻击力 163 → 170\n\n"
            "【掉落变化】\n"
            "邪恶恶鬼：忠勇刀改 50 → 25\n"
            "邪恶恶鬼：不再掉落 神威双钩（1）\n"
            "百炼福袋：新增 霸王剑传说（10）\n");
  EXPECT_EQ(result.err, "");
}

// Under a drop rule the drops read as chances, which the JSON gives beside the numbers.
TEST_F(DiffCliTest, a_drop_rule_turns_the_drops_into_chances) {
  WritePatch();
  const CliResult text = RunCliCaptured({"--drop-rule", "one/10000", "diff", "old", "new"});
  EXPECT_EQ(text.status, 1);
  // If the heading were missing, find would return npos and substr would throw, which fails the
  // test here instead of comparing unrelated text.
  const std::string drops = text.out.substr(text.out.find("【掉落变化】"));
  // Each number is divided by 10000: 50 gives 0.500%, 25 gives 0.250%, 1 gives 0.0100% and 10
  // gives 0.100%, so three significant digits are kept however small the chance.
  EXPECT_EQ(drops,
            "【掉落变化】\n"
            "邪恶恶鬼：忠勇刀改 0.500% → 0.250%\n"
            "邪恶恶鬼：不再掉落 神威双钩（0.0100%）\n"
            "百炼福袋：新增 霸王剑传说（0.100%）\n");
  const CliResult json = RunCliCaptured({"--json", "--drop-rule", "one/10000", "diff", "old", "new"});
  // In JSON the chance is a fraction, not a percentage: 50 / 10000 is 0.005. The plain numbers
  // stay in front of it.
  EXPECT_NE(json.out.find("\"old\": [50],\n      \"new\": [25],\n      \"old_chances\": [0.005],\n      "
                          "\"new_chances\": [0.0025]"),
            std::string::npos)
      << json.out;
  // The bag's new drop has no old side, so its old chances are an empty list and not a zero; 10 /
  // 10000 is 0.001.
  EXPECT_NE(json.out.find("\"old_chances\": [],\n      \"new_chances\": [0.001]"), std::string::npos) << json.out;
}

TEST_F(DiffCliTest, markdown_has_headings_and_lists_with_markup_escaped) {
  WriteVersion("old", "[character]\ncode = 狼\nai = *fast*_1\n", "", "");
  WriteVersion("new", "[character]\ncode = 狼\nai = [slow]\n[character]\ncode = 1. 狼\n", "", "");
  const CliResult result = RunCliCaptured({"--markdown", "diff", "old", "new"});
  EXPECT_EQ(result.status, 1);
  // The dot in "1. 狼" is escaped because a number and a dot at the start of a list entry would
  // open a numbered list inside it. Asterisks, underscores and square brackets are escaped within
  // values too.
  EXPECT_EQ(result.out,
            "## 新增角色\n\n- 1\\. 狼\n\n"
            "## 角色属性变化\n\n- 狼：AI类型 \\*fast\\*\\_1 → \\[slow\\]\n");
}

TEST_F(DiffCliTest, identical_folders_exit_0_with_empty_lists) {
  WritePatch();
  // The copy needs a path of its own, since naming one folder twice is refused with status 2.
  // Without the recursive option the files under data would not be copied.
  fs::copy(folder_.Root() / "old", folder_.Root() / "copy", fs::copy_options::recursive);
  const CliResult json = RunCliCaptured({"--json", "diff", "old", "copy"});
  EXPECT_EQ(json.status, 0);
  EXPECT_EQ(json.out,
            "{\n"
            "  \"old\": \"old\",\n"
            "  \"new\": \"copy\",\n"
            "  \"characters\": {\n"
            "    \"added\": [],\n"
            "    \"removed\": [],\n"
            "    \"changed\": []\n"
            "  },\n"
            "  \"items\": {\n"
            "    \"added\": [],\n"
            "    \"removed\": [],\n"
            "    \"changed\": []\n"
            "  },\n"
            "  \"drops\": [],\n"
            "  \"messages\": []\n"
            "}\n");
  const CliResult text = RunCliCaptured({"diff", "old", "copy"});
  EXPECT_EQ(text.status, 0);
  EXPECT_EQ(text.out, "");
}

// The new version stays loaded, as the window keeps the data it loaded.
TEST_F(DiffCliTest, the_new_version_is_left_in_the_store) {
  WritePatch();
  ASSERT_EQ(RunCliCaptured({"diff", "old", "new"}).status, 1);
  // An assertion that stops the test, because the next line indexes the second element. Both
  // versions have two characters, so the size cannot tell them apart; the name 山贼王 can, as only
  // the new version has it.
  ASSERT_EQ(g_players.size(), 2u);
  EXPECT_EQ(Utf8(g_players[1].name), "山贼王");
  EXPECT_EQ(g_luckyBags.size(), 1u);
}

// Both loads' message boxes, OLD's first: in "messages", and on standard error naming the folder.
TEST_F(DiffCliTest, messages_of_both_loads_are_reported_old_first) {
  WriteVersion("old", "[character]\ncode = 狼\n", "", "");
  fs::remove(folder_.Root() / "old" / "data" / "DROPITEM.TXT");
  Write("new", "Players.txt", "[character]\ncode = 狼\n");
  // Two names differing only in capitals, which needs a file system that tells capitals apart;
  // elsewhere the second write would land on the first file.
  Write("new", "dropitem.txt", "");
  Write("new", "DropItem.txt", "");
  const CliResult json = RunCliCaptured({"--json", "diff", "old", "new"});
  // Messages do not count as differences: both versions hold the same single character, so the
  // status stays 0.
  EXPECT_EQ(json.status, 0);
  // The search text starts at the opening of the list, which pins OLD's message to first place,
  // and stops inside the second message, whose remainder is not checked.
  const size_t messages =
      json.out.find("\"messages\": [\n    \"解析文件失败！没有找到DropItem.txt\",\n    \"有多个文件");
  EXPECT_NE(messages, std::string::npos) << json.out;
  const CliResult text = RunCliCaptured({"diff", "old", "new"});
  EXPECT_TRUE(text.err.starts_with("old: 解析文件失败！没有找到DropItem.txt\nnew: 有多个文件只在大小写上不同"))
      << text.err;
}

// An empty character file is a version without characters: everything is removed.
TEST_F(DiffCliTest, one_side_empty_lists_everything_of_the_other) {
  WritePatch();
  WriteVersion("empty", "", "", "");
  const CliResult forward = RunCliCaptured({"diff", "old", "empty"});
  EXPECT_EQ(forward.status, 1);
  // The bag's own record is gone as well, yet its 药水 is still listed as a lost drop. 山贼 has no
  // drop field and so appears only among the removed characters.
  EXPECT_EQ(forward.out,
            "【删除角色】\n邪恶恶鬼\n山贼\n\n"
            "【删除物品】\n神威双钩\n百炼福袋\n\n"
            "【掉落变化】\n"
            "邪恶恶鬼：不再掉落 忠勇刀改（50）\n"
            "邪恶恶鬼：不再掉落 神威双钩（1）\n"
            "百炼福袋：不再掉落 药水（5）\n");
  // Swapping the folders turns the removed characters into added ones, in the same file order.
  const CliResult backward = RunCliCaptured({"--json", "diff", "empty", "old"});
  EXPECT_EQ(backward.status, 1);
  EXPECT_NE(backward.out.find("\"added\": [\"邪恶恶鬼\", \"山贼\"]"), std::string::npos) << backward.out;
}

TEST_F(DiffCliTest, character_file_found_in_any_capitals) {
  WritePatch();
  fs::rename(folder_.Root() / "new" / "data" / "Players.txt", folder_.Root() / "new" / "data" / "PLAYERS.TXT");
  // Status 1 shows that the renamed file was found and compared; a version whose character file is
  // not found ends with status 2.
  EXPECT_EQ(RunCliCaptured({"diff", "old", "new"}).status, 1);
}

// One command line that must be refused. The error is matched as a prefix, so whatever follows it
// on standard error is not checked.
struct BadCase {
  const char* label;
  std::vector<std::string> args;
  const char* error;  // what standard error says
};

TEST_F(DiffCliTest, bad_input_is_said_clearly_with_status_2) {
  WritePatch();
  fs::create_directories(folder_.Root() / "bare");
  fs::create_directories(folder_.Root() / "nocharacters" / "data");
  // The data folder exists and holds a drop table, so the check for a data folder passes and the
  // one for the character file is what fails.
  Write("nocharacters", "DROPITEM.TXT", "drop = 10, 藥水, 5\n");
  fs::create_directories(folder_.Root() / "unreadable" / "data" / "Players.txt");  // a folder in its place
  Write("afile", "Players.txt", "");
  // "new/../old/" shows that folders are compared by where they lead, not by spelling, and that
  // the message gives the plain name. The "three folders" case names a copy that was never made,
  // yet the complaint is about the argument count.
  const BadCase cases[] = {
      {"same folder", {"diff", "old", "old"}, "tavrel-cli: OLD and NEW are the same folder (old)"},
      {"same folder, two names", {"diff", "old", "new/../old/"}, "tavrel-cli: OLD and NEW are the same folder (old)"},
      {"no such folder", {"diff", "gone", "new"}, "tavrel-cli: OLD folder gone does not exist"},
      {"a file",
       {"diff", "old", "afile/data/Players.txt"},
       "tavrel-cli: NEW folder afile/data/Players.txt is not a folder"},
      {"no data folder", {"diff", "bare", "new"}, "tavrel-cli: OLD folder bare has no data folder"},
      {"no character file",
       {"diff", "old", "nocharacters"},
       "tavrel-cli: NEW folder nocharacters has no readable data/Players.txt"},
      {"unreadable character file",
       {"diff", "unreadable", "new"},
       "tavrel-cli: OLD folder unreadable has no readable data/Players.txt"},
      {"one folder", {"diff", "old"}, "tavrel-cli: diff takes two arguments"},
      {"three folders", {"diff", "old", "new", "copy"}, "tavrel-cli: diff takes two arguments"},
      {"--dir", {"--dir", "old", "diff", "old", "new"}, "tavrel-cli: diff does not use --dir"},
      {"both formats", {"--json", "--markdown", "diff", "old", "new"}, "tavrel-cli: --json and --markdown cannot"},
      {"markdown elsewhere", {"--markdown", "characters"}, "tavrel-cli: --markdown is only for diff"},
  };
  for (const BadCase& c : cases) {
    const CliResult result = RunCliCaptured(c.args);
    // Expectations that do not stop the loop, so one failing case still lets the rest run; the
    // label tells which it was.
    EXPECT_EQ(result.status, 2) << c.label;
    EXPECT_TRUE(result.err.starts_with(c.error)) << c.label << ": " << result.err;
    // Standard output stays empty for a refused command, even when --json was given.
    EXPECT_EQ(result.out, "") << c.label;
  }
}

}  // namespace
}  // namespace tavrel::test
